/*
 * Makes a unique folder with mkdtemp and removes it by byte path with std::filesystem; an empty
 * path marks a failed make and skips removal.
 */
#include "support/ByteNamedFolder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

ByteNamedFolder::ByteNamedFolder(const std::string& parent)
{
    std::string pattern = parent + "/horavel-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer.
    name.push_back('\0');
    if (mkdtemp(name.data()))
        m_path = name.data();
}

ByteNamedFolder::~ByteNamedFolder()
{
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}
