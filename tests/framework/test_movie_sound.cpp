/*
 * Tests which movies are given a sound and how SoundReader plays its samples. SoundMovie builds
 * movie bytes with adjustable format, layout and sizes, and MovieSoundTest writes them to a file
 * named with bytes that are not UTF-8 and opens it with FolderItem::OpenAsMovie. Play reopens the
 * movie's file and pulls samples through SoundReader::Take in pieces until it returns 0, checking
 * that Failed agrees with a short play. Further tests change the file after it was opened, before
 * the play.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <fstream>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/RegularFile.h"
#include "framework/SoundReader.h"
#include "support/ByteNamedFolder.h"
#include "support/MovieBytes.h"

namespace {
// kAll is the two chunks in order. It holds both int16 extremes, so a swapped byte order or sign
// changes the values.
const std::vector<std::int16_t> kFirst{1, -2, 300}, kSecond{32767, -32768};
const std::vector<std::int16_t> kAll{1, -2, 300, 32767, -32768};

// The temporary stream flushes and closes at the end of the statement.
void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

/// The samples a play from `first` on is given, taken `piece` at a time as the stream takes them;
/// nothing when the file cannot be opened, and those read up to a failure when it fails.
std::optional<std::vector<std::int16_t>> Play(const Movie& movie, std::int64_t first = 0, std::size_t piece = 4096)
{
    // Opened again for every play, so what is on disk when Play runs is what the reader sees.
    const int fd = OpenRegularDescriptor(movie.Path());
    if (fd < 0)
        return std::nullopt;
    SoundReader reader(fd, *movie.Sound(), first);
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> buffer(piece);
    // Take returning 0 ends the loop, whether at the end of the sound or after a failure.
    while (const std::size_t taken = reader.Take(buffer.data(), piece))
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(taken));
    // Failed must be true exactly when fewer than frames - first samples came out.
    EXPECT_EQ(reader.Failed(), std::int64_t(samples.size()) < movie.Sound()->frames - first);
    return samples;
}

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
    // Applies `change` to a copy of the default two-chunk movie.
    SoundMovie movie = TwoChunks();
    change(movie);
    return movie;
}

// Folders named with bytes that are not UTF-8, as a Resources folder may be.
class MovieSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The literal is split because a hex escape takes every hex digit that follows, and "a" is
        // one. As a single literal, "\xE9arn" would read as one escape.
        m_path = m_dir.path() + "/l\xE9" "arnTime.mov";
    }
    Ref<Movie> Open(const SoundMovie& movie)
    {
        // A non-fatal failure plus nullptr lets the caller's ASSERT_TRUE end just that row.
        if (!movie.Write(m_path)) {
            ADD_FAILURE() << "the movie could not be written";
            return nullptr;
        }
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
        // Whether Sound() is expected to be present. Each row other than the first changes one
        // thing in the default movie.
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
        // A header's length and a second more, a frame a chunk, is the most chunks and runs a sound needs.
        {"one-frame chunks, the most a header of a second allows",
         TwoChunks([](SoundMovie& m) { m.chunks.assign(2 * kSoundRate, std::vector<std::int16_t>{7}); }), true},
        {"one-frame chunks, one more than a header of a second allows",
         TwoChunks([](SoundMovie& m) { m.chunks.assign(2 * kSoundRate + 1, std::vector<std::int16_t>{7}); }), false},
        {"runs after the last chunk, the most a header of a second allows",
         TwoChunks([](SoundMovie& m) { m.runsPastTheLastChunk = 2 * kSoundRate - 2; }), true},
        {"runs after the last chunk, one more than a header of a second allows",
         TwoChunks([](SoundMovie& m) { m.runsPastTheLastChunk = 2 * kSoundRate - 1; }), false},
        {"2^28 one-frame chunks in a sparse file, under a header of 3 s", TwoChunks([](SoundMovie& m) {
             m.headerSeconds = 3;
             m.chunks = {{7}};
             // The hole's chunks plus the one real chunk make 2^28, far beyond what a header of 3
             // seconds allows by the rule above.
             m.chunksInAHole = (std::uint64_t(1) << 28) - 1;
         }), false},
        {"10^9 one-frame chunks in a sparse file, under a header of 3 s", TwoChunks([](SoundMovie& m) {
             m.headerSeconds = 3;
             m.chunks = {{7}};
             m.chunksInAHole = 1000000000 - 1;
         }), false},
        {"a run of empty chunks", TwoChunks([](SoundMovie& m) { m.chunks = {{}, {}, kSecond}; }), false},
    };
    // A row's failed assertion ends that row only.
    const auto check = [this](const Case& c) {
        const Ref<Movie> movie = Open(c.movie);
        ASSERT_TRUE(movie) << "a movie whatever its sound";
        ASSERT_EQ(movie->Sound().has_value(), c.sound);
        if (!c.sound) {
            // Without a sound, Duration falls back to the movie header's seconds.
            EXPECT_EQ(movie->Duration(), c.movie.headerSeconds) << "the header's length";
            return;
        }
        std::size_t frames = 0;
        for (const auto& chunk : c.movie.chunks)
            frames += chunk.size();
        // The default movie's 5 frames give 5 / kSoundRate seconds.
        EXPECT_DOUBLE_EQ(movie->Duration(), double(frames) / kSoundRate);
        const auto samples = Play(*movie);
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->size(), frames);
        // Only the default chunks, unshifted, are compared to kAll. This includes the byte-order,
        // 64-bit offset and version 1 rows.
        if (c.movie.chunks == TwoChunks().chunks && c.movie.offsetShift == 0) {
            EXPECT_EQ(*samples, kAll);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(c);
    }
}

// Many chunks of uneven sizes, each sample its own index: a play from any frame, taken in pieces of any
// size, gives every sample from there once, in order, across the chunks and the reader's blocks.
TEST_F(MovieSoundTest, APlayGivesEverySampleFromWhereItStartsOnceAndInOrder)
{
    SoundMovie many;
    std::int16_t next = 0;
    for (int chunk = 0; chunk < 60; ++chunk) {
        // Size 1 + (chunk * 37) % 1000, so chunks 0..3 hold 1, 38, 75 and 112 samples. The 60
        // chunks total 28550, which stays below the int16 maximum, so `next` never wraps.
        many.chunks.emplace_back(std::size_t(1 + chunk * 37 % 1000));
        for (std::int16_t& sample : many.chunks.back())
            sample = next++;
    }
    const Ref<Movie> movie = Open(many);
    ASSERT_TRUE(movie && movie->Sound());
    ASSERT_GT(next, 3 * 8192) << "more than a few of the reader's blocks";
    // 8191 and 8192 sit on either side of a reader block's edge, and next - 1 leaves a single
    // sample. Pieces of 1, 441 and one more than a block cut across chunks and blocks unevenly.
    for (const std::int64_t first : {0, 1, 999, 8191, 8192, 20000, next - 1}) {
        for (const std::size_t piece : {std::size_t(1), std::size_t(441), std::size_t(8193)}) {
            SCOPED_TRACE("from " + std::to_string(first) + " in pieces of " + std::to_string(piece));
            const auto samples = Play(*movie, first, piece);
            ASSERT_TRUE(samples);
            std::vector<std::int16_t> expected(std::size_t(next - first));
            std::iota(expected.begin(), expected.end(), std::int16_t(first));
            EXPECT_EQ(*samples, expected);
        }
    }
}

TEST_F(MovieSoundTest, SamplesThatAreGoneWhenPlayedAreNone)
{
    // The tables are read now, and every case then changes the file beneath this already-opened
    // movie.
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
        // Rewritten each round because the previous case cut, removed or replaced it.
        WriteAll(m_path, TwoChunks().Bytes());
        c.replace(m_path);
        const auto samples = Play(*movie);
        EXPECT_TRUE(!samples || samples->empty());
        // The FIFO must go before the next round, since opening a FIFO for writing blocks while no
        // reader has it open.
        unlink(m_path.c_str());
    }
}
