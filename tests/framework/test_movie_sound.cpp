#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/SoundTrack.h"
#include "support/ByteNamedFolder.h"
#include "support/MovieBytes.h"

namespace {
const std::vector<std::int16_t> kFirst{1, -2, 300}, kSecond{32767, -32768};
const std::vector<std::int16_t> kAll{1, -2, 300, 32767, -32768};

void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

SoundMovie TwoChunks()
{
    SoundMovie movie;
    movie.chunks = {kFirst, kSecond};
    return movie;
}

// The samples follow the file type atom (20 bytes) and the media data atom's header (8); moving the
// chunks by this much makes the last one end where the file ends.
const std::int64_t kLastChunkToTheEnd = std::int64_t(TwoChunks().Bytes().size()) - 28 - 10;

template <class Change>
SoundMovie TwoChunks(Change change)
{
    SoundMovie movie = TwoChunks();
    change(movie);
    return movie;
}

// Folders named with bytes that are not UTF-8, as a Resources folder may be.
class MovieSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.path() + "/l\xE9" "arnTime.mov";
    }
    Ref<Movie> Open(const SoundMovie& movie)
    {
        WriteAll(m_path, movie.Bytes());
        return FolderItem(m_path).OpenAsMovie();
    }

    ByteNamedFolder m_dir;
    std::string m_path;
};
}

TEST_F(MovieSoundTest, SixteenBitMonoPcmAt32KHzIsTheSoundPlayed)
{
    struct Case {
        const char* name;
        SoundMovie movie;
        bool sound;
    } cases[] = {
        {"big-endian in two chunks", TwoChunks(), true},
        {"little-endian", TwoChunks([](SoundMovie& m) { m.format = "sowt"; }), true},
        {"64-bit chunk offsets", TwoChunks([](SoundMovie& m) { m.wideOffsets = true; }), true},
        {"version 1 description", TwoChunks([](SoundMovie& m) { m.descriptionVersion = 1; }), true},
        {"one run of equal chunks", TwoChunks([](SoundMovie& m) { m.chunks = {{1, -2}, {300, 32767}, {-32768}}; }), true},
        {"44.1 kHz", TwoChunks([](SoundMovie& m) { m.rate = 44100; }), false},
        {"stereo", TwoChunks([](SoundMovie& m) { m.channels = 2; }), false},
        {"8-bit", TwoChunks([](SoundMovie& m) { m.bits = 8; }), false},
        {"compressed", TwoChunks([](SoundMovie& m) { m.format = "ima4"; }), false},
        {"version 2 description", TwoChunks([](SoundMovie& m) { m.descriptionVersion = 2; }), false},
        {"a video track", TwoChunks([](SoundMovie& m) { m.handler = "vide"; }), false},
        {"chunks moved to the file's end", TwoChunks([](SoundMovie& m) { m.offsetShift = kLastChunkToTheEnd; }), true},
        {"chunks moved a byte past it", TwoChunks([](SoundMovie& m) { m.offsetShift = kLastChunkToTheEnd + 1; }), false},
        {"chunks that share their bytes, as many as the file holds",
         TwoChunks([](SoundMovie& m) { m.chunks.assign(10, std::vector<std::int16_t>(10, 7)); m.oneChunkForAll = true; }), true},
        {"chunks that share their bytes, more than the file holds",
         TwoChunks([](SoundMovie& m) { m.chunks.assign(40, std::vector<std::int16_t>(10, 7)); m.oneChunkForAll = true; }), false},
        {"a header that claims 24 hours", TwoChunks([](SoundMovie& m) { m.headerSeconds = 86400; }), true},
        {"no samples", TwoChunks([](SoundMovie& m) { m.chunks.clear(); }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Movie> movie = Open(c.movie);
        ASSERT_TRUE(movie) << "a movie whatever its sound";
        ASSERT_EQ(movie->Sound().has_value(), c.sound);
        if (!c.sound) {
            EXPECT_EQ(movie->Duration(), c.movie.headerSeconds) << "the header's length";
            continue;
        }
        std::size_t frames = 0;
        for (const auto& chunk : c.movie.chunks)
            frames += chunk.size();
        EXPECT_DOUBLE_EQ(movie->Duration(), double(frames) / kSoundRate);
        const auto samples = ReadSoundSamples(movie->Path(), *movie->Sound());
        ASSERT_TRUE(samples);
        if (c.movie.chunks == TwoChunks().chunks && c.movie.offsetShift == 0) {
            EXPECT_EQ(*samples, kAll);
        }
    }
}

TEST_F(MovieSoundTest, SamplesThatAreGoneWhenPlayedAreNone)
{
    const Ref<Movie> movie = Open(TwoChunks());
    ASSERT_TRUE(movie && movie->Sound());
    struct Case {
        const char* name;
        void (*replace)(const std::string& path);
    } cases[] = {
        {"cut short", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 30), 0); }},
        {"gone", [](const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); }},
        {"a FIFO, which would block a read", [](const std::string& path) {
             ASSERT_EQ(unlink(path.c_str()), 0);
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(m_path, TwoChunks().Bytes());
        c.replace(m_path);
        EXPECT_FALSE(ReadSoundSamples(movie->Path(), *movie->Sound()));
        unlink(m_path.c_str());
    }
}
