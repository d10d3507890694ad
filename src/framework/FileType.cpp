/*
 * Keeps a process-wide list of FileType addresses: Register adds one once, IsRegistered searches
 * it, the destructor removes it, and RegisteredFileTypes returns a copy of the list.
 */
#include "framework/FileType.h"

#include <algorithm>

namespace {
std::vector<const FileType*>& registry()
{
    // Never destroyed: a FileType with static storage may outlive any other static.
    static auto* types = new std::vector<const FileType*>;
    return *types;
}
}

FileType::~FileType()
{
    auto& types = registry();
    types.erase(std::remove(types.begin(), types.end(), this), types.end());
}

void FileType::Register()
{
    if (!IsRegistered())
        registry().push_back(this);
}

bool FileType::IsRegistered() const
{
    const auto& types = registry();
    return std::find(types.begin(), types.end(), this) != types.end();
}

std::vector<const FileType*> RegisteredFileTypes() { return registry(); }
