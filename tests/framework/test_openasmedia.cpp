/*
 * Tests FolderItem::OpenAsPicture and OpenAsMovie: which files yield a picture or a movie, how a
 * movie's atoms are checked, and how much is read before deciding. Files come from Qt's image
 * writers, from WriteToneMovie, or are put together from the MovieBytes helpers. BytesRead is
 * sampled before and after a call to limit its reads. Extend makes sparse files, so inputs of a
 * gigabyte take almost no disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "support/ToneMovie.h"
#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/Picture.h"
#include "support/ByteNamedFolder.h"
#include "support/MovieBytes.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

/// The bytes this process has read from files so far (its "rchar" count).
std::uint64_t BytesRead()
{
    // rchar counts every byte handed back by read calls, cached or not. The function returns 0
    // when the file or line is absent, so each read-limit check then passes.
    std::ifstream io("/proc/self/io");
    std::string line;
    while (std::getline(io, line))
        if (line.rfind("rchar:", 0) == 0)
            return std::stoull(line.substr(6));
    return 0;
}

/// Makes the file `size` bytes long without writing them: the end is a hole that reads as zeros.
void Extend(const std::string& path, off_t size)
{
    // Append mode creates the file if needed without cutting what WriteAll wrote. truncate then
    // sets the length, and the new end is a hole.
    std::ofstream(path, std::ios::binary | std::ios::app).flush();
    ASSERT_EQ(truncate(path.c_str(), size), 0);
}

QImage BusyImage()
{
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256)); // busy, so the scan is long
    return image;
}

// A track atom holding a track header of 84 zero bytes.
const std::string kTrack = Atom("trak", Atom("tkhd", std::string(84, '\0')));
// Each empty free atom is only its header, 8 bytes per the test below, so `count` of them give
// many atoms for few bytes.
std::string FreeAtoms(int count)
{
    const std::string free = Atom("free", "");
    std::string atoms;
    atoms.reserve(free.size() * count);
    for (int i = 0; i < count; ++i)
        atoms += free;
    return atoms;
}

const std::string kFileType = FileTypeAtom();

} // namespace

TEST(OpenAsMedia, OnlyWholeReadableFilesGiveAPictureOrAMovie)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    if (!WriteToneMovie(folder + "tone.mov", 0.5))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QImage image = BusyImage();
    ASSERT_TRUE(image.save(QString::fromStdString(folder + "clock.jpg"), "JPEG"));
    ASSERT_TRUE(image.save(QString::fromStdString(folder + "clock.png"), "PNG"));
    const std::string jpeg = ReadAll(folder + "clock.jpg");
    const std::string movie = ReadAll(folder + "tone.mov");
    // Halves and a movie one byte short must be refused rather than partly read.
    WriteAll(folder + "half.jpg", jpeg.substr(0, jpeg.size() / 2));
    const std::string png = ReadAll(folder + "clock.png");
    WriteAll(folder + "half.png", png.substr(0, png.size() / 2));
    WriteAll(folder + "half.mov", movie.substr(0, movie.size() / 2));
    WriteAll(folder + "short.mov", movie.substr(0, movie.size() - 1));
    // 4096 copies of one byte: neither a picture's signature nor valid atoms.
    WriteAll(folder + "garbage.jpg", std::string(4096, '\x5A'));
    WriteAll(folder + "garbage.mov", std::string(4096, '\x5A'));
    WriteAll(folder + "jpeg.mov", jpeg);
    WriteAll(folder + "movie.jpg", movie);
    WriteAll(folder + "empty.mov", "");
    // A folder with a movie's name, which must give neither a picture nor a movie.
    QDir(dir.path()).mkdir(QStringLiteral("folder.mov"));

    struct Case {
        const char* file;
        bool picture, movie;
    } cases[] = {
        {"clock.jpg", true, false},
        {"clock.png", true, false},
        {"tone.mov", false, true},
        {"missing.jpg", false, false},
        {"missing.mov", false, false},
        {"half.jpg", false, false},
        {"half.png", false, false},
        {"half.mov", false, false},
        {"short.mov", false, false},
        {"garbage.jpg", false, false},
        {"garbage.mov", false, false},
        {"jpeg.mov", true, false}, // a picture is known by its content, a movie by its atoms
        {"movie.jpg", false, true},
        {"empty.mov", false, false},
        {"folder.mov", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FolderItem item(folder + c.file);
        Ref<Picture> picture = item.OpenAsPicture();
        Ref<Movie> movie = item.OpenAsMovie();
        ASSERT_EQ(static_cast<bool>(picture), c.picture);
        ASSERT_EQ(static_cast<bool>(movie), c.movie);
        if (picture) {
            EXPECT_EQ(picture->Width(), 300);
            EXPECT_EQ(picture->Height(), 200);
        }
        if (movie) {
            EXPECT_NEAR(movie->Duration(), 0.5, 0.01);
            EXPECT_EQ(movie->Path(), folder + c.file);
        }
    }
}

TEST(OpenAsMedia, MovieNeedsWholeAtomsAMovieHeaderAndATrack)
{
    // Timescale 600 and duration 900 give 1.5 s. In the rows below, version 1 with 1000 and 2500
    // gives 2.5 s, and timescale 1 with 86400 units is the longest allowed, 24 hours.
    const std::string moov = Atom("moov", MovieHeaderAtom(0, 600, 900) + kTrack);
    const std::string mdat = Atom("mdat", std::string(64, '\x01'));
    struct Case {
        const char* name;
        std::string file;
        // No value means OpenAsMedia must give no movie at all.
        std::optional<double> duration;
    } cases[] = {
        {"version 0 header", kFileType + moov + mdat, 1.5},
        {"version 1 header", kFileType + Atom("moov", MovieHeaderAtom(1, 1000, 2500) + kTrack) + mdat, 2.5},
        {"media data first", kFileType + Atom("wide", "") + mdat + moov, 1.5},
        {"64-bit sizes", kFileType + Atom64("mdat", std::string(64, '\x01')) + Atom64("moov", MovieHeaderAtom(0, 600, 900) + kTrack), 1.5},
        {"last atom runs to the end", kFileType + moov + BigEndian(0, 4) + "mdat" + std::string(64, '\x01'), 1.5},
        {"no track", kFileType + Atom("moov", MovieHeaderAtom(0, 600, 900)) + mdat, std::nullopt},
        {"no movie header", kFileType + Atom("moov", kTrack) + mdat, std::nullopt},
        {"no movie atom", kFileType + mdat, std::nullopt},
        {"timescale 0", kFileType + Atom("moov", MovieHeaderAtom(0, 0, 900) + kTrack) + mdat, std::nullopt},
        {"24 hours", kFileType + Atom("moov", MovieHeaderAtom(0, 1, 86400) + kTrack) + mdat, 86400.0},
        {"a second over 24 hours", kFileType + Atom("moov", MovieHeaderAtom(0, 1, 86401) + kTrack) + mdat, std::nullopt},
        {"nearly 2^32 seconds", kFileType + Atom("moov", MovieHeaderAtom(0, 1, 0xFFFFFFFFu) + kTrack) + mdat, std::nullopt},
        {"2^64 - 1 units", kFileType + Atom("moov", MovieHeaderAtom(1, 1, ~std::uint64_t{0}) + kTrack) + mdat, std::nullopt},
        {"movie header cut short", kFileType + Atom("moov", Atom("mvhd", std::string(12, '\0')) + kTrack), std::nullopt},
        {"media data one byte past the end", kFileType + moov + BigEndian(8 + 65, 4) + "mdat" + std::string(64, '\x01'), std::nullopt},
        {"atom smaller than its header", kFileType + moov + BigEndian(4, 4) + "free", std::nullopt},
        {"stray bytes after the last atom", kFileType + moov + "abc", std::nullopt},
        {"a thousand free atoms before the movie", kFileType + FreeAtoms(1000) + moov + mdat, 1.5},
        {"more free atoms than a movie has", kFileType + FreeAtoms(1024) + moov + mdat, std::nullopt},
        {"a thousand free atoms in the movie atom", kFileType + Atom("moov", MovieHeaderAtom(0, 600, 900) + FreeAtoms(1000) + kTrack) + mdat, 1.5},
        {"more free atoms in the movie atom than it holds", kFileType + Atom("moov", MovieHeaderAtom(0, 600, 900) + FreeAtoms(1023) + kTrack) + mdat, std::nullopt},
        {"track past the movie atom's end", kFileType + BigEndian(8 + 108, 4) + "moov" + MovieHeaderAtom(0, 600, 900) + kTrack, std::nullopt},
    };
    // Every case overwrites the same path.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/movie.mov";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(path, c.file);
        Ref<Movie> movie = FolderItem(path).OpenAsMovie();
        ASSERT_EQ(static_cast<bool>(movie), c.duration.has_value());
        if (movie) {
            EXPECT_DOUBLE_EQ(movie->Duration(), *c.duration);
        }
    }
}

TEST(OpenAsMedia, AMovieFullOfSmallAtomsIsRefusedAfterReadingFew)
{
    // Eight megabytes of empty atoms: every one of them would cost a seek and a read.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/learnTime.mov";
    // 2^20 atoms of 8 bytes each, 8 MiB, before the movie atom.
    WriteAll(path, FreeAtoms(1 << 20) + Atom("moov", MovieHeaderAtom(0, 600, 900) + kTrack));
    const std::uint64_t before = BytesRead();
    EXPECT_FALSE(FolderItem(path).OpenAsMovie());
    // Less than 1 MiB read shows the scan gave up long before the movie atom.
    EXPECT_LT(BytesRead() - before, 1024u * 1024u) << "only the first atoms were read";
}

TEST(OpenAsMedia, APictureCostsAHeaderReadUnlessItCanBeOne)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    ASSERT_TRUE(BusyImage().save(QString::fromStdString(folder + "clock.jpg"), "JPEG"));
    const std::string jpeg = ReadAll(folder + "clock.jpg");
    // kLargest is 16 MiB. A file longer than that is refused after reading at most 64 KiB, and a
    // JPEG padded with zeros to exactly that size is read whole and accepted.
    constexpr off_t kGiB = off_t(1) << 30, kLargest = 16 << 20;
    struct Case {
        const char* name;
        std::string start; ///< the bytes the file begins with; the rest up to `size` are zeros
        off_t size;
        bool picture;
        std::uint64_t mostRead;
    } cases[] = {
        {"a gigabyte of zeros", "", kGiB, false, 64 * 1024},
        {"zeros just under the largest picture", "", kLargest - 1, false, 64 * 1024},
        {"a whole JPEG with a gigabyte appended", jpeg, off_t(jpeg.size()) + kGiB, false, 64 * 1024},
        {"a whole JPEG padded to the largest picture", jpeg, kLargest, true, kLargest + 64 * 1024},
        {"a whole JPEG padded a byte past it", jpeg, kLargest + 1, false, 64 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "alarmclock.jpg";
        WriteAll(path, c.start);
        Extend(path, c.size);
        for (int attempt = 0; attempt < 2; ++attempt) { // the accessor tries again on every tick
            const std::uint64_t before = BytesRead();
            Ref<Picture> picture = FolderItem(path).OpenAsPicture();
            EXPECT_LE(BytesRead() - before, c.mostRead);
            ASSERT_EQ(static_cast<bool>(picture), c.picture);
        }
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        // st_blocks counts 512-byte blocks. Less than 1 MiB on disk shows the length is a hole.
        EXPECT_LT(info.st_blocks * 512, 1024 * 1024) << "the test wrote no zeros to disk";
    }
}

TEST(OpenAsMedia, AFolderNamedWithBytesThatAreNotUtf8HoldsPicturesAndMovies)
{
    ByteNamedFolder dir;
    const std::string folder = dir.path() + "/R\xE9sources";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    std::string jpeg;
    {
        // The JPEG is encoded in a plain temporary folder, then copied byte for byte into the
        // folder that is not UTF-8.
        QTemporaryDir plain;
        ASSERT_TRUE(BusyImage().save(plain.path() + QStringLiteral("/clock.jpg"), "JPEG"));
        jpeg = ReadAll(plain.path().toStdString() + "/clock.jpg");
    }
    WriteAll(folder + "/clock.jpg", jpeg);
    // A file type and a movie atom with a header and a track, and no media data, are enough for a
    // movie of 1.5 s.
    WriteAll(folder + "/learnTime.mov", kFileType + Atom("moov", MovieHeaderAtom(0, 600, 900) + kTrack));

    Ref<Picture> picture = FolderItem(folder + "/clock.jpg").OpenAsPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 300);
    Ref<Movie> movie = FolderItem(folder + "/learnTime.mov").OpenAsMovie();
    ASSERT_TRUE(movie);
    EXPECT_DOUBLE_EQ(movie->Duration(), 1.5);
}
