#include "framework/System.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace {
std::string& searchPath()
{
    static std::string folders;
    return folders;
}

/// Handles by short name; nullptr remembers a library that could not be loaded.
std::map<std::string, void*>& handles()
{
    static std::map<std::string, void*> loaded;
    return loaded;
}

/// A library the process has loaded already under a versioned name ("libm.so.6").
std::string loadedLibraryPath(const std::string& fileName)
{
    struct Search {
        std::string prefix;
        std::string found;
    } search{fileName + ".", {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            const std::string name = std::filesystem::path(info->dlpi_name).filename().string();
            if (name.compare(0, s->prefix.size(), s->prefix) != 0)
                return 0;
            s->found = info->dlpi_name;
            return 1;
        },
        &search);
    return search.found;
}

void* load(const std::string& library)
{
    const std::string fileName = "lib" + library + ".so";
    std::vector<std::string> candidates;
    std::istringstream folders(searchPath());
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty())
            continue;
        candidates.push_back(folder + "/" + fileName);
        candidates.push_back(folder + "/" + library);
    }
    candidates.push_back(fileName);
    candidates.push_back(library);
    // On Debian "libm.so" is a linker script for the development tools, which dlopen cannot load.
    if (std::string loaded = loadedLibraryPath(fileName); !loaded.empty())
        candidates.push_back(loaded);
    for (const std::string& candidate : candidates) {
        if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    return nullptr;
}

void* handle(const std::string& library)
{
    auto [it, inserted] = handles().try_emplace(library, nullptr);
    if (inserted)
        it->second = load(library);
    return it->second;
}

void* lookUp(const std::string& name, const std::string& library)
{
    if (name.empty() || library.empty())
        return nullptr;
    void* lib = handle(library);
    return lib ? dlsym(lib, name.c_str()) : nullptr;
}
}

namespace System {
bool IsFunctionAvailable(const std::string& name, const std::string& library)
{
    return lookUp(name, library) != nullptr;
}

void* FunctionAddress(const std::string& name, const std::string& library)
{
    void* address = lookUp(name, library);
    if (!address)
        throw FunctionNotFoundException(name + " in " + library);
    return address;
}

void SetLibrarySearchPath(const std::string& folder)
{
    searchPath() = folder;
    // The new folders come first, so every library is looked up again. The old handles are closed:
    // the loader would otherwise hand a library from an old folder back under its short name.
    for (const auto& entry : handles())
        if (entry.second)
            dlclose(entry.second);
    handles().clear();
}
}
