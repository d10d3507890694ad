/*
 * Writes tone movies into one temporary folder shared by every call, and opens them.
 */
#include "listen/ToneMovies.h"

#include <QTemporaryDir>

#include "framework/FolderItem.h"
#include "framework/Movie.h"

std::string ToneMoviePath(const std::string& name)
{
    // Created on first call and removed at exit.
    static QTemporaryDir folder;
    return folder.path().toStdString() + "/" + name;
}

Ref<Movie> OpenToneMovie(const std::string& name, const Tone& tone)
{
    const std::string path = ToneMoviePath(name);
    return WriteToneMovie(path, tone) ? FolderItem(path).OpenAsMovie() : Ref<Movie>();
}
