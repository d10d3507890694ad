#include "media/MovieAsset.h"

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "media/ResourcesFolder.h"

Ref<Movie> MovieAsset::Get()
{
    if (m_loaded)
        return m_permaMovie;
    m_loaded = true; // before any file access: whatever happens next is final for the run
    Ref<FolderItem> folder = ResourcesFolder();
    if (!folder)
        return m_permaMovie;
    Ref<FolderItem> item = folder->Child(m_file);
    m_permaMovie = item->OpenAsMovie(); // no item: the nil-object failure goes to the caller
    return m_permaMovie;
}
