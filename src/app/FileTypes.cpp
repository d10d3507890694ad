/*
 * Initialize creates and registers the text file type in pText; pTextExit releases it.
 */
#include "app/FileTypes.h"

namespace FileTypes {
Ref<FileType> pText;

void Initialize()
{
    pText = New<FileType>();
    pText->Name = "text";
    pText->Extensions = "";
    pText->MacType = "TEXT";
    pText->MacCreator = "R*ch";
    pText->Register();
}

void pTextExit() { pText.Reset(); }
}
