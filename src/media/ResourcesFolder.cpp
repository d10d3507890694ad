/*
 * Finds the Resources folder through a replaceable lookup: a function kept in a function-local
 * static is used when set, and GetApplicationBundleResources otherwise.
 */
#include "media/ResourcesFolder.h"

#include "framework/FolderItem.h"
#include "framework/Runtime.h"

namespace {
std::function<Ref<FolderItem>()>& source()
{
    static std::function<Ref<FolderItem>()> s;
    return s;
}
}

Ref<FolderItem> ResourcesFolder() { return source() ? source()() : GetApplicationBundleResources(); }

void SetResourcesFolderSource(std::function<Ref<FolderItem>()> lookup) { source() = std::move(lookup); }
