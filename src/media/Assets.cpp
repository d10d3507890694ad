/*
 * Defines the asset accessors by including each table file several times under different macro
 * definitions. One pass makes a file-scope state object per entry, one makes the public accessor
 * that returns that state's Get, and one builds the list of states in table order. SpokenTime
 * indexes the movie list, and the release and reset helpers walk the lists.
 */
#include "media/Assets.h"

#include <stdexcept>

#include "media/MovieAsset.h"
#include "media/PictureAsset.h"

namespace {
#define HORAVEL_PICTURE(name, file) PictureAsset name##_state{file};
#include "media/PictureTable.def"
#undef HORAVEL_PICTURE

#define HORAVEL_MOVIE(name, file) MovieAsset name##_state{file};
#include "media/MovieTable.def"
#undef HORAVEL_MOVIE
}

#define HORAVEL_PICTURE(name, file) \
    Ref<Picture> name() { return name##_state.Get(); }
#include "media/PictureTable.def"
#undef HORAVEL_PICTURE

#define HORAVEL_MOVIE(name, file) \
    Ref<Movie> name() { return name##_state.Get(); }
#include "media/MovieTable.def"
#undef HORAVEL_MOVIE

const std::vector<MovieAsset*>& MovieAssets()
{
    static const std::vector<MovieAsset*> all = {
#define HORAVEL_MOVIE(name, file) &name##_state,
#include "media/MovieTable.def"
#undef HORAVEL_MOVIE
    };
    return all;
}

const std::vector<PictureAsset*>& PictureAssets()
{
    static const std::vector<PictureAsset*> all = {
#define HORAVEL_PICTURE(name, file) &name##_state,
#include "media/PictureTable.def"
#undef HORAVEL_PICTURE
    };
    return all;
}

Ref<Movie> SpokenTime(int k)
{
    // Checked here, so a bad k gets a message that names it; k = 0 reads entry 1 of the list.
    if (k < 0 || k > 287)
        throw std::out_of_range("no spoken time " + std::to_string(k));
    // learnTime comes first in the table, then the 288 spoken times in order.
    return MovieAssets().at(static_cast<size_t>(k) + 1)->Get();
}

void ReleaseMovieAssets()
{
    for (MovieAsset* asset : MovieAssets())
        asset->Exit();
}

void ResetAssetsForTesting()
{
    for (MovieAsset* asset : MovieAssets())
        asset->Reset();
    for (PictureAsset* asset : PictureAssets())
        asset->Reset();
}
