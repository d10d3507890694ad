/*
 * Tests the binary file stream that a FolderItem opens: singles written as big-endian bytes and
 * booleans as single bytes, reads past the end giving zero and setting EndOfFile, no stream where
 * no file can be made or opened, and saving that replaces a file only on a complete Close. Each
 * test works in its own temporary folder. WriteAll lays down raw bytes, and ReadAll and Entries
 * check what reached the disk. CreateBinaryFile must leave the old file whole until Close
 * succeeds, while OpenAsBinaryFile(true) changes the file in place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <vector>

#include "framework/BinaryStream.h"
#include "framework/FolderItem.h"
#include "support/FileSizeLimit.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

/// The names in the folder: a created file leaves no temporary file behind.
QStringList Entries(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

class BinaryStreamTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return m_dir.path().toStdString() + "/" + name; }
    FolderItem Item(const std::string& name) const { return FolderItem(PathOf(name)); }

    QTemporaryDir m_dir;
};

// An eight-byte preferences file; read as a single, its first four bytes give 10.0f, as the
// in-place test checks.
const Bytes kOldPrefs = {0x41, 0x20, 0, 0, 0, 0, 0, 0};

} // namespace

TEST_F(BinaryStreamTest, PreferencesAreEightBigEndianBytesAndReadBack)
{
    WriteAll(PathOf("prefs"), kOldPrefs);
    // Created over an existing file, whose contents must stay as they were until Close succeeds.
    Ref<BinaryStream> out = Item("prefs").CreateBinaryFile("prefs");
    ASSERT_TRUE(out);
    out->WriteSingle(75.0f);
    for (bool flag : {true, false, true, false})
        out->WriteBoolean(flag);
    EXPECT_FALSE(out->WriteError());
    EXPECT_TRUE(out->Close());
    // The single as four bytes, most significant first, then one byte per boolean, 1 or 0.
    EXPECT_EQ(ReadAll(PathOf("prefs")), (Bytes{0x42, 0x96, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Entries(m_dir), QStringList{QStringLiteral("prefs")});

    Ref<BinaryStream> in = Item("prefs").OpenAsBinaryFile(false);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Length(), 8);
    EXPECT_EQ(in->ReadSingle(), 75.0f);
    for (bool flag : {true, false, true, false})
        EXPECT_EQ(in->ReadBoolean(), flag);
    // Reading exactly up to the last byte leaves EndOfFile clear; only a read past the end sets
    // it, as the next test shows.
    EXPECT_FALSE(in->EndOfFile());
    EXPECT_EQ(in->Position(), 8);
}

TEST_F(BinaryStreamTest, ReadingPastTheEndGivesZeroAndSetsEndOfFile)
{
    struct Case {
        const char* name;
        Bytes file;
        float single;
        bool endAfterSingle;
    } cases[] = {
        {"one byte short", {0x42, 0x96, 0}, 0.0f, true},
        {"exactly a single", {0x42, 0x96, 0, 0}, 75.0f, false},
        {"empty", {}, 0.0f, true},
    };
    // One byte short, the single yields 0 rather than a partial value and EndOfFile is already
    // set; with exactly four bytes it reads 75, and EndOfFile stays clear until the boolean read
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(PathOf("data"), c.file);
        Ref<BinaryStream> in = Item("data").OpenAsBinaryFile(false);
        ASSERT_TRUE(in);
        EXPECT_EQ(in->ReadSingle(), c.single);
        EXPECT_EQ(in->EndOfFile(), c.endAfterSingle);
        EXPECT_FALSE(in->ReadBoolean());
        EXPECT_EQ(in->ReadByte(), 0);
        EXPECT_TRUE(in->EndOfFile());
    }
}

// ReadBoolean takes one byte and is false only for 0, so 2 and 0xFF read as true too.
TEST_F(BinaryStreamTest, AnyNonZeroByteReadsAsTrue)
{
    WriteAll(PathOf("flags"), {0, 1, 2, 0xFF});
    Ref<BinaryStream> in = Item("flags").OpenAsBinaryFile(false);
    ASSERT_TRUE(in);
    for (bool flag : {false, true, true, true})
        EXPECT_EQ(in->ReadBoolean(), flag);
}

TEST_F(BinaryStreamTest, NoStreamWhereTheFileCannotBeCreatedOrOpened)
{
    // Tests run as root, so permissions block nothing: the places are impossible instead.
    WriteAll(PathOf("file"), {1});
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"inside a regular file", PathOf("file") + "/prefs"},
        {"a folder", PathOf("folder")},
        {"inside a missing folder", PathOf("missing") + "/prefs"},
    };
    // Each impossible place is refused by all three ways of opening; an empty Ref converts to
    // false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(FolderItem(c.path).CreateBinaryFile("prefs"));
        EXPECT_FALSE(FolderItem(c.path).OpenAsBinaryFile(false));
        EXPECT_FALSE(FolderItem(c.path).OpenAsBinaryFile(true));
    }
    // Opening a file that does not exist for writing fails instead of creating it.
    EXPECT_FALSE(Item("missing").OpenAsBinaryFile(true));
    EXPECT_FALSE(Item("missing").Exists()) << "opening for writing must not create the file";
}

TEST_F(BinaryStreamTest, OldFileStaysWholeUnlessTheNewOneIsClosedComplete)
{
    WriteAll(PathOf("prefs"), kOldPrefs);
    {
        // Dropped without Close, as a crash would leave it: the old bytes and the folder's single
        // entry must be as before.
        Ref<BinaryStream> dropped = Item("prefs").CreateBinaryFile("prefs");
        ASSERT_TRUE(dropped);
        dropped->WriteSingle(75.0f);
    } // a crash before Close
    EXPECT_EQ(ReadAll(PathOf("prefs")), kOldPrefs);
    EXPECT_EQ(Entries(m_dir), QStringList{QStringLiteral("prefs")});

    Ref<BinaryStream> full = Item("prefs").CreateBinaryFile("prefs");
    ASSERT_TRUE(full);
    bool closed;
    {
        // Eight bytes are written, more than the 4 given here, and Close must report the failure
        // with the old file left whole; the scope ends before the file is read back.
        FileSizeLimit diskFull(4);
        full->WriteSingle(75.0f);
        full->WriteSingle(75.0f);
        closed = full->Close();
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(ReadAll(PathOf("prefs")), kOldPrefs);
    EXPECT_EQ(Entries(m_dir), QStringList{QStringLiteral("prefs")});
}

TEST_F(BinaryStreamTest, WritingToAReadOnlyStreamFails)
{
    WriteAll(PathOf("prefs"), kOldPrefs);
    Ref<BinaryStream> in = Item("prefs").OpenAsBinaryFile(false);
    ASSERT_TRUE(in);
    // A stream opened for reading records the write as an error, and Close then reports false.
    in->WriteBoolean(true);
    EXPECT_TRUE(in->WriteError());
    EXPECT_FALSE(in->Close());
    EXPECT_EQ(ReadAll(PathOf("prefs")), kOldPrefs);
}

TEST_F(BinaryStreamTest, OpenForWritingChangesTheFileInPlace)
{
    WriteAll(PathOf("prefs"), kOldPrefs);
    Ref<BinaryStream> stream = Item("prefs").OpenAsBinaryFile(true);
    ASSERT_TRUE(stream);
    // Reading moves the position to 4, so the boolean lands in the fifth byte and the other bytes
    // keep their values.
    EXPECT_EQ(stream->ReadSingle(), 10.0f);
    stream->WriteBoolean(true);
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(ReadAll(PathOf("prefs")), (Bytes{0x41, 0x20, 0, 0, 1, 0, 0, 0}));
}
