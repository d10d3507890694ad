#include "media/PictureAsset.h"

#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "media/ResourcesFolder.h"

Ref<Picture> PictureAsset::Get()
{
    if (m_pic)
        return m_pic;
    Ref<FolderItem> folder = ResourcesFolder();
    if (!folder)
        return nullptr;
    Ref<FolderItem> item = folder->Child(m_file);
    m_pic = item->OpenAsPicture(); // no item: the nil-object failure goes to the caller
    return m_pic;
}
