#pragma once
// One accessor per picture and movie of the Resources folder, named after its asset. Each opens its
// file at the first request and hands every caller the same shared object, or nothing.
#include <vector>

#include "framework/Movie.h"
#include "framework/Picture.h"
#include "framework/Ref.h"

class MovieAsset;
class PictureAsset;

#define HORAVEL_PICTURE(name, file) Ref<Picture> name();
#include "media/PictureTable.def"
#undef HORAVEL_PICTURE

#define HORAVEL_MOVIE(name, file) Ref<Movie> name();
#include "media/MovieTable.def"
#undef HORAVEL_MOVIE

/// The state of every movie accessor, in declaration order (the release order at exit).
const std::vector<MovieAsset*>& MovieAssets();
/// The state of every picture accessor, in declaration order.
const std::vector<PictureAsset*>& PictureAssets();
/// The spoken-time accessor of number k (0 to 287).
Ref<Movie> SpokenTime(int k);
/// Releases every movie accessor's reference, in declaration order.
void ReleaseMovieAssets();
/// Every accessor back to its start state (between tests).
void ResetAssetsForTesting();
