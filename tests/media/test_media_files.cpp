/*
 * Checks the program's media files against one list, which gives each picture with its size and
 * each recording by name, the 288 spoken times included. The list is compared with the files the
 * accessors open and with the names in media/recordings.tsv. Each listed file is then checked on
 * disk: that it exists and is not empty, that pictures open at their sizes, and that recordings
 * hold sound of an allowed length. Last, chosen pixels of some pictures must be plainly light or
 * dark.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/Picture.h"
#include "media/Assets.h"
#include "media/MovieAsset.h"
#include "media/PictureAsset.h"

namespace {

// A zero width marks a recording, so every picture entry must give its size.
struct MediaFile {
    std::string name;
    int width = 0; // pictures only; a recording has no size
    int height = 0;
    bool IsRecording() const { return width == 0; }
};

// Every file the program reads from its Resources folder.
const std::vector<MediaFile>& ExpectedFiles()
{
    // Built by the lambda on the first call and kept for every later one.
    static const std::vector<MediaFile> files = [] {
        std::vector<MediaFile> list = {
            {"alarmclock.jpg", 750, 750},    {"alarmclock2.jpg", 750, 750},       {"Digi.jpg", 650, 750},
            {"backimage.jpg", 435, 430},     {"cogsbg.jpg", 540, 85},             {"alarmclock128.jpg", 128, 128},
            {"alarmclock128mask.jpg", 128, 128}, {"50pc16px.jpg", 16, 16},        {"75pc16px.jpg", 16, 16},
            {"100pc16px.jpg", 16, 16},
            {"WhatTimeDoesTheClockShow.mov"}, {"WhatTimeIsIt.mov"}, {"DoYouKnowWhatTime.mov"},
            {"HaveAGoAtTellingTheTime.mov"}, {"TellingTheTimeIsFun.mov"}, {"TryToTellTheTime.mov"},
            {"PressTheNewWordButton.mov"}, {"pressthespeakthetimebutton.mov"}, {"learnTime.mov"},
        };
        // The spoken times; the second one's file is named differently from the rest.
        for (int k = 0; k < 288; ++k)
            list.push_back({k == 1 ? std::string("soundfile001.mov") : "soundfile" + std::to_string(k) + ".mov"});
        return list;
    }();
    return files;
}

std::string ResourcePath(const std::string& name)
{
    return std::string(HORAVEL_RESOURCES_DIR) + "/" + name;
}

// The list above is what the program opens: one accessor per file, none left out, none added.
TEST(MediaFiles, TheAccessorsOpenExactlyTheListedFilesEachOnce)
{
    // Multisets, so a file opened by two accessors, or listed twice, is counted twice and makes
    // the two sides differ, where a set would hide it.
    std::multiset<std::string> opened;
    for (const PictureAsset* asset : PictureAssets())
        opened.insert(asset->File());
    for (const MovieAsset* asset : MovieAssets())
        opened.insert(asset->File());
    std::multiset<std::string> listed;
    for (const MediaFile& file : ExpectedFiles())
        listed.insert(file.name);
    EXPECT_EQ(opened, listed);
}

// The recordings file is what the build voices: it must name exactly the recordings the program opens.
TEST(MediaFiles, RecordingsFileNamesEveryRecordingOnce)
{
    std::ifstream in(std::string(HORAVEL_SOURCE_DIR) + "/media/recordings.tsv");
    ASSERT_TRUE(in) << "media/recordings.tsv not found";
    std::multiset<std::string> listed;
    // Lines that are empty or start with '#' are skipped. The name is the text before the first
    // tab, or the whole line when it has none, since find then gives npos and substr takes the
    // rest.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            listed.insert(line.substr(0, line.find('\t')));
    }
    std::multiset<std::string> expected;
    for (const MediaFile& file : ExpectedFiles()) {
        if (file.IsRecording())
            expected.insert(file.name);
    }
    EXPECT_EQ(listed, expected);
}

TEST(MediaFiles, EveryFileExistsAndIsNotEmpty)
{
    for (const MediaFile& file : ExpectedFiles()) {
        // This form of file_size does not throw. On a missing file it sets `error` and returns
        // (uintmax_t)-1, so only the first expectation below reports it.
        std::error_code error;
        const auto size = std::filesystem::file_size(ResourcePath(file.name), error);
        EXPECT_FALSE(error) << file.name << ": " << error.message();
        EXPECT_GT(size, 0u) << file.name;
    }
}

TEST(MediaFiles, PicturesOpenAtTheirSizes)
{
    for (const MediaFile& file : ExpectedFiles()) {
        if (file.IsRecording())
            continue;
        // Opened through the program's own FolderItem, not by Qt directly, so the sizes checked
        // are those the program sees.
        const Ref<Picture> picture = FolderItem(ResourcePath(file.name)).OpenAsPicture();
        ASSERT_TRUE(picture) << file.name << " does not open as a picture";
        EXPECT_EQ(picture->Width(), file.width) << file.name;
        EXPECT_EQ(picture->Height(), file.height) << file.name;
    }
}

TEST(MediaFiles, RecordingsHoldSoundThePlayerPlaysForAThirdOfASecondToEightSeconds)
{
    for (const MediaFile& file : ExpectedFiles()) {
        if (!file.IsRecording())
            continue;
        const Ref<Movie> movie = FolderItem(ResourcePath(file.name)).OpenAsMovie();
        ASSERT_TRUE(movie) << file.name << " does not open as a movie";
        EXPECT_TRUE(movie->Sound()) << file.name << " holds no 16-bit mono PCM at 32 kHz";
        // The allowed length runs from 0.3 to 8 seconds, both ends included.
        EXPECT_GE(movie->Duration(), 0.3) << file.name;
        EXPECT_LE(movie->Duration(), 8.0) << file.name;
    }
}

// Where the program draws on a picture, or shows it through a mask, the picture must be plain there.
struct Spot {
    const char* picture;
    int x;
    int y;
    bool dark;
    const char* why;
};

// Coordinates are pixels from the top left of each picture as read from disk.
const Spot kSpots[] = {
    {"alarmclock.jpg", 375, 375, false, "the face is white where the hands turn"},
    {"alarmclock.jpg", 375, 290, false, "the face is white along the hands"},
    {"alarmclock.jpg", 5, 5, false, "the window shows white round the clock"},
    {"alarmclock.jpg", 744, 744, false, "the window shows white round the clock"},
    {"alarmclock2.jpg", 375, 375, false, "the face is white where the hands turn"},
    {"alarmclock2.jpg", 460, 375, false, "the face is white along the hands"},
    {"alarmclock2.jpg", 5, 744, false, "the window shows white round the clock"},
    {"Digi.jpg", 140, 300, false, "black time digits need a light panel"},
    {"Digi.jpg", 510, 270, false, "black time digits need a light panel"},
    {"Digi.jpg", 105, 350, false, "AM and PM need a light panel"},
    {"alarmclock128mask.jpg", 64, 64, true, "the dial shows through the mask"},
    {"alarmclock128mask.jpg", 64, 3, true, "the rim shows through the mask"},
    {"alarmclock128mask.jpg", 1, 1, false, "the corners are hidden"},
    {"alarmclock128mask.jpg", 126, 126, false, "the corners are hidden"},
    {"alarmclock128.jpg", 64, 64, false, "the small dial's face is light"},
};

TEST(MediaFiles, PicturesArePlainWhereTheProgramDrawsOrMasks)
{
    for (const Spot& spot : kSpots) {
        const QImage image(QString::fromStdString(ResourcePath(spot.picture)));
        ASSERT_FALSE(image.isNull()) << spot.picture;
        // Lightness runs from 0 to 255: a dark spot must be under 40 and a light one over 215, so
        // a pixel in the middle range fails either way.
        const int lightness = QColor(image.pixel(spot.x, spot.y)).lightness();
        if (spot.dark)
            EXPECT_LT(lightness, 40) << spot.picture << " at " << spot.x << "," << spot.y << ": " << spot.why;
        else
            EXPECT_GT(lightness, 215) << spot.picture << " at " << spot.x << "," << spot.y << ": " << spot.why;
    }
}

} // namespace
