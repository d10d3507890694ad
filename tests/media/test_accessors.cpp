/*
 * Tests the asset accessors, which open a named picture or movie from the resources folder, using
 * the program fixture. The cases check four things: repeated calls give the same object, and each
 * accessor opens the file its name says. Picture accessors look again after a miss, while movie
 * accessors try once. They also cover what happens when the folder is missing, unreachable or
 * holds damaged files. Several tests make an empty resources copy with MakeResourcesCopy and then
 * link real files into it, so that a file can appear between two calls.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <map>
#include <stdexcept>
#include <string>

#include "framework/PaintTarget.h"
#include "framework/Runtime.h"
#include "media/Assets.h"
#include "media/MovieAsset.h"
#include "media/PictureAsset.h"
#include "media/ResourcesFolder.h"
#include "support/ProgramFixture.h"

using AccessorTest = ProgramFixture;

namespace {
// Makes `as` in the `resources` folder a link to the file `real` in the real resources directory,
// so a test can choose the moment a file appears.
void link(const std::string& resources, const char* real, const char* as)
{
    QFile::link(QStringLiteral(HORAVEL_RESOURCES_DIR "/") + QLatin1String(real),
                QString::fromStdString(resources + "/") + QLatin1String(as));
}
}

TEST_F(AccessorTest, EveryCallGetsTheSameObject)
{
    // The first calls open the assets; the later calls in this test must return a Ref equal to the
    // one kept here.
    const Ref<Picture> picture = alarmclock();
    const Ref<Movie> movie = learnTime();
    ASSERT_FALSE(picture.IsNil());
    ASSERT_FALSE(movie.IsNil());
    EXPECT_EQ(alarmclock(), picture) << "a later call opens no second copy";
    EXPECT_EQ(learnTime(), movie);
    EXPECT_FALSE(soundfile287().IsNil());
}

// The spoken time of number k is "soundfile<k>.mov", but for k = 1, "soundfile001.mov".
std::string SpokenTimeFile(int k) { return k == 1 ? "soundfile001.mov" : "soundfile" + std::to_string(k) + ".mov"; }

// Gives the part of the movie's path after its last '/', so "/r/learnTime.mov" gives
// "learnTime.mov". For a nil Ref it gives "nothing", so a missing movie fails as a readable value.
std::string FileName(const Ref<Movie>& movie)
{
    return movie ? movie->Path().substr(movie->Path().rfind('/') + 1) : std::string("nothing");
}

// Each movie accessor by its own name, not by its place in the table.
std::map<std::string, Ref<Movie> (*)()> MovieAccessorsByName()
{
    // Each HORAVEL_MOVIE row of the table expands to a pair of the accessor's name as a string and
    // the accessor's address. If a name were repeated in the table, the map would keep only its
    // first row.
    return {
#define HORAVEL_MOVIE(name, file) {#name, &name},
#include "media/MovieTable.def"
#undef HORAVEL_MOVIE
    };
}

TEST_F(AccessorTest, EverySpokenTimeOpensTheFileOfItsNumber)
{
    const auto byName = MovieAccessorsByName();
    // Each of 0 to 287 is checked twice: through the accessor named soundfile<k>, and through
    // SpokenTime(k). For k = 1 both must open soundfile001.mov.
    for (int k = 0; k < 288; ++k) {
        SCOPED_TRACE(k);
        const auto accessor = byName.find("soundfile" + std::to_string(k));
        ASSERT_NE(accessor, byName.end());
        EXPECT_EQ(FileName(accessor->second()), SpokenTimeFile(k));
        EXPECT_EQ(FileName(SpokenTime(k)), SpokenTimeFile(k));
    }
    // One step past either end of the range, SpokenTime throws rather than giving a nil movie.
    EXPECT_THROW(SpokenTime(288), std::out_of_range);
    EXPECT_THROW(SpokenTime(-1), std::out_of_range);
}

TEST_F(AccessorTest, EveryNamedMovieOpensTheFileOfItsName)
{
    // The player a movie goes to is chosen by its accessor's name; the file decides what is heard.
    const struct {
        const char* accessor;
        const char* file;
    } cases[] = {
        {"learnTime", "learnTime.mov"},
        {"DoYouKnowWhatTime", "DoYouKnowWhatTime.mov"},
        {"HaveAGoAtTellingTheTime", "HaveAGoAtTellingTheTime.mov"},
        {"TellingTheTimeIsFun", "TellingTheTimeIsFun.mov"},
        {"TryToTellTheTime", "TryToTellTheTime.mov"},
        {"WhatTimeDoesTheClockShow", "WhatTimeDoesTheClockShow.mov"},
        {"WhatTimeIsIt", "WhatTimeIsIt.mov"},
        {"PressTheNewWordButton", "PressTheNewWordButton.mov"},
        {"pressthespeakthetimebutton", "pressthespeakthetimebutton.mov"},
    };
    // Starts from every movie accessor, drops the 288 spoken times and then each row checked
    // below. Any accessor still left has no row here.
    auto unchecked = MovieAccessorsByName();
    for (int k = 0; k < 288; ++k)
        unchecked.erase("soundfile" + std::to_string(k));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accessor);
        const auto accessor = unchecked.find(c.accessor);
        ASSERT_NE(accessor, unchecked.end());
        EXPECT_EQ(FileName(accessor->second()), c.file);
        unchecked.erase(accessor);
    }
    for (const auto& [name, accessor] : unchecked)
        ADD_FAILURE() << "a named movie without its row here: " << name;
}

TEST_F(AccessorTest, TheSizeIconsOpenTheFilesOfTheirSizes)
{
    struct Case {
        Ref<Picture> (*accessor)();
        const char* file;
    } cases[] = {{pc16px, "50pc16px.jpg"}, {pc16px1, "75pc16px.jpg"}, {pc16px2, "100pc16px.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Ref<Picture> picture = c.accessor();
        ASSERT_FALSE(picture.IsNil());
        // The file read straight from disk is converted to the opened image's format, so a
        // difference in pixel format alone does not fail the comparison.
        const QImage& opened = picture->Target().image();
        const QImage file = QImage(QStringLiteral(HORAVEL_RESOURCES_DIR "/") + QLatin1String(c.file))
                                .convertToFormat(opened.format());
        EXPECT_EQ(opened, file);
    }
}

TEST_F(AccessorTest, SoundFileOneOpensThePaddedNameOnly)
{
    // The copy starts with no files, and only the unpadded name is linked first.
    const std::string resources = MakeResourcesCopy({});
    link(resources, "soundfile001.mov", "soundfile1.mov");
    EXPECT_TRUE(soundfile1().IsNil()) << "soundfile1.mov is never opened";
    // After the reset, the same accessor is called again with the padded name present.
    ResetAssetsForTesting();
    link(resources, "soundfile001.mov", "soundfile001.mov");
    EXPECT_FALSE(soundfile1().IsNil());
}

TEST_F(AccessorTest, PictureIsTriedAgainButMovieOnlyOnce)
{
    const std::string resources = MakeResourcesCopy({});
    // Both are called while the copy is empty, so the calls after the links show what each kind
    // does after a miss.
    EXPECT_TRUE(alarmclock().IsNil());
    EXPECT_TRUE(learnTime().IsNil());
    link(resources, "alarmclock.jpg", "alarmclock.jpg");
    link(resources, "learnTime.mov", "learnTime.mov");
    EXPECT_FALSE(alarmclock().IsNil()) << "a picture that appears later is opened later";
    EXPECT_TRUE(learnTime().IsNil()) << "a movie is tried once";
}

TEST_F(AccessorTest, AfterExitAMovieAccessorReturnsNothingAndOpensNothing)
{
    // Only WhatTimeIsIt.mov is in the copy. After ReleaseMovieAssets the accessor gives nil, while
    // `held` still refers to the movie.
    const std::string resources = MakeResourcesCopy({"WhatTimeIsIt.mov"});
    Ref<Movie> held = WhatTimeIsIt();
    ASSERT_FALSE(held.IsNil());
    ReleaseMovieAssets();
    EXPECT_TRUE(WhatTimeIsIt().IsNil());
    EXPECT_FALSE(held.IsNil()) << "a holder keeps its own reference";
}

TEST_F(AccessorTest, NoResourcesFolderGivesNothingAndRaisesNothing)
{
    const std::string resources = MakeResourcesCopy({});
    // The folder itself is removed, not just emptied. It is made again and filled below, to show
    // which kind of accessor recovers.
    QDir(QString::fromStdString(resources)).removeRecursively();
    EXPECT_TRUE(Digi().IsNil());
    EXPECT_TRUE(soundfile5().IsNil());
    QDir().mkpath(QString::fromStdString(resources));
    link(resources, "Digi.jpg", "Digi.jpg");
    link(resources, "soundfile5.mov", "soundfile5.mov");
    EXPECT_FALSE(Digi().IsNil()) << "a picture accessor looks again";
    EXPECT_TRUE(soundfile5().IsNil()) << "a movie accessor never does";
}

TEST_F(AccessorTest, NilObjectFailuresReachTheCaller)
{
    // No file item for the name: the "folder" is a plain file.
    UseResourcesFolder(std::string(HORAVEL_RESOURCES_DIR) + "/Digi.jpg");
    EXPECT_THROW(backimage(), NilObjectException);
    // The picture accessor throws on every call. The movie accessor throws on its first call only,
    // and the call after that returns nil.
    EXPECT_THROW(backimage(), NilObjectException) << "the picture accessor tries again";
    EXPECT_THROW(TryToTellTheTime(), NilObjectException);
    EXPECT_TRUE(TryToTellTheTime().IsNil()) << "the movie accessor's one try is over";

    // The executable's parent's parent cannot be had.
    SetResourcesFolderSource(nullptr);
    SetExecutableFileForTesting("/horavel");
    EXPECT_THROW(cogsbg(), NilObjectException);
    EXPECT_THROW(HaveAGoAtTellingTheTime(), NilObjectException);
    // This movie accessor's one try was spent by the throw just above.
    EXPECT_TRUE(HaveAGoAtTellingTheTime().IsNil());
}

TEST_F(AccessorTest, DamagedFilesGiveNothing)
{
    const std::string resources = MakeResourcesCopy({});
    struct Case {
        const char* file;
        // Each file gets content that cannot open as its kind: text in a picture, an empty file,
        // eight bytes and nothing more in a movie, and text in a movie.
        QByteArray content;
    } cases[] = {{"alarmclock2.jpg", QByteArray("garbage")},
                 {"alarmclock128.jpg", QByteArray()},
                 {"soundfile9.mov", QByteArray("\x00\x00\x00\x08moov", 8)},
                 {"soundfile10.mov", QByteArray("not a movie at all")}};
    for (const auto& c : cases) {
        QFile file(QString::fromStdString(resources + "/") + QLatin1String(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when it leaves scope at the end of each turn, so every file is written
        // before the accessors below read it.
        file.write(c.content);
    }
    EXPECT_TRUE(alarmclock2().IsNil());
    EXPECT_TRUE(alarmclock128().IsNil());
    EXPECT_TRUE(soundfile9().IsNil());
    EXPECT_TRUE(soundfile10().IsNil());
}
