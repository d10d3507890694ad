#pragma once
#include <functional>

#include "framework/Ref.h"

class FolderItem;

/// The Resources folder, looked up afresh at every call (never cached): nothing when there is none;
/// a NilObjectException when the executable or one of its two parents cannot be had.
Ref<FolderItem> ResourcesFolder();

/// Replaces the lookup (tests); an empty function restores the real one.
void SetResourcesFolderSource(std::function<Ref<FolderItem>()> source);
