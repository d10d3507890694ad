#pragma once
#include "framework/FileType.h"
#include "framework/Ref.h"

/// The program's declared file types: one text type, registered at start-up and used by nothing.
namespace FileTypes {
extern Ref<FileType> pText;
void Initialize();
/// Releases pText and clears the slot.
void pTextExit();
}
