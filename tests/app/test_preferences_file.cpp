/*
 * Tests how the program reads and writes its preferences file, HoravelPrefs, eight bytes long.
 * PreferencesTest plants raw bytes, starts the app far enough to build the main window and run
 * App's Open, checks the window's fields, controls and menu marks, and reads back what SavePrefs
 * writes. Parameter tables cover saved files that must round-trip unchanged, damaged files that
 * must start with set values, failed saves that must leave the old file whole, and whatever stands
 * under the file's name. Further tests cover a hang-up, quitting with an unwritable folder,
 * refilling the quiz rows, a missing folder and a folder named with bytes that are not UTF-8.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/Window2.h"
#include "clock/Window1.h"
#include "framework/Runtime.h"
#include "support/ProgramFixture.h"
#include "support/ByteNamedFolder.h"
#include "support/FileSizeLimit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class PreferencesTest : public ProgramFixture {
protected:
    std::string prefsPath() const { return PreferencesFolder() + "/HoravelPrefs"; }

    void writePrefs(const Bytes& bytes) const
    {
        // Replaces the whole file with exactly these bytes; an empty vector leaves an empty file.
        std::ofstream(prefsPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes readPrefs() const
    {
        std::ifstream in(prefsPath(), std::ios::binary);
        // Reads every byte to the end; a missing file gives an empty vector.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // is caught.
        for (const QString& name : QDir(QString::fromStdString(PreferencesFolder()))
                                       .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            names.push_back(name.toStdString());
        return names;
    }

    /// The program's start as far as the application object goes: the main window, then App's Open.
    Ref<class Window1> start()
    {
        CreateApp();
        auto window = Window1();
        App()->Event_Open();
        return window;
    }
};

std::vector<bool> sizeMarks(class Window1& window)
{
    // The View menu's size marks, in the order 100%, 75%, 50%.
    return {window.View100pc()->Checked(), window.View75pc()->Checked(), window.View50pc()->Checked()};
}

/// The file's first four bytes for a size.
Bytes sizeBytes(std::int32_t percent)
{
    // The size as a float; its bits are copied out with memcpy and stored most significant byte
    // first.
    const auto single = static_cast<float>(percent);
    std::uint32_t bits;
    std::memcpy(&bits, &single, sizeof bits);
    return {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
}

TEST_F(PreferencesTest, FirstRunTakesTheDefaultsAndWritesNothing)
{
    auto window = start();

    // With no file present, every value is a default.
    EXPECT_EQ(window->percent, 75);
    EXPECT_TRUE(window->displayDigital);
    EXPECT_FALSE(window->show24hrclock);
    EXPECT_TRUE(window->HasComplexInterface);
    EXPECT_FALSE(window->roman);

    // 1050 by 617 is 75% with the digital display shown; the same size without it is 562 wide, as
    // the saved-file table shows.
    EXPECT_EQ(window->Width(), 1050);
    EXPECT_EQ(window->Height(), 617);
    EXPECT_TRUE(window->Canvas1->Visible());
    EXPECT_EQ(sizeMarks(*window), (std::vector<bool>{false, true, false}));
    // The pop-up's rows are 50%, 75% and 100% as 0, 1 and 2.
    EXPECT_EQ(window->BevelButton2->MenuValue(), 1);
    EXPECT_EQ(window->BevelButton2->Caption(), "Size: 75%");
    EXPECT_TRUE(window->CheckBox3->Value());
    EXPECT_EQ(window->ViewHideDigital()->Text(), "Hide Digital");
    EXPECT_FALSE(window->CheckBox2->Value());
    EXPECT_TRUE(window->twelvehr()->Checked());
    EXPECT_FALSE(window->twentyfourhr()->Checked());
    EXPECT_TRUE(window->InterfaceLess()->Checked());
    EXPECT_FALSE(window->InterfaceMore()->Checked());
    EXPECT_TRUE(window->NewTimeButtonLarge->Visible());
    EXPECT_FALSE(window->NewTimeButtonSmall->Visible());

    EXPECT_FALSE(window->Visible()) << "the main window waits, hidden, for the splash";
    auto splash = Window2();
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(splash->FadeInTimer->Mode(), 2);
    EXPECT_EQ(splash->Timer1->Mode(), 2);
    // The quiz list is already filled at start: 145 entries.
    EXPECT_EQ(window->numArray.size(), 145u);

    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(folderEntries().empty()) << "nothing is written before the first close request";
}

TEST_F(PreferencesTest, DefaultsAreSavedAsEightBytes)
{
    start();
    // Saved right after a first start, the file holds the defaults.
    App()->SavePrefs();
    EXPECT_EQ(readPrefs(), (Bytes{0x42, 0x96, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00}));
    EXPECT_TRUE(messages.empty());
}

// One saved file and what the window must show after starting from it; the width and height follow
// from the size and the digital display.
struct SavedFile {
    const char* name;
    Bytes file;
    int width, height, popUpRow;
    bool digitClockBox;
    const char* hideDigitalText;
    bool twentyFourHour, moreComplex;
    std::vector<bool> marks;
};

// Each row's bytes are also what the next save must write, so the file survives a start and a save
// unchanged.
const SavedFile kSavedFiles[] = {
    {"At50WithoutDigital", {0x42, 0x48, 0, 0, 0, 0, 1, 0}, 435, 430, 0, false, "Show Digital", false, false,
     {false, false, true}},
    {"At75WithoutDigitalMoreComplex", {0x42, 0x96, 0, 0, 0, 0, 0, 0}, 562, 617, 1, false, "Show Digital", false,
     true, {false, true, false}},
    {"At100In24HourMoreComplexRoman", {0x42, 0xc8, 0, 0, 1, 1, 0, 1}, 1400, 805, 2, true, "Hide Digital", true,
     true, {true, false, false}},
};

class SavedFileTest : public PreferencesTest, public testing::WithParamInterface<SavedFile> {};

TEST_P(SavedFileTest, ComesBackAtTheNextStartAndIsSavedUnchanged)
{
    const SavedFile& c = GetParam();
    writePrefs(c.file);
    auto window = start();
    EXPECT_EQ(window->Width(), c.width);
    EXPECT_EQ(window->Height(), c.height);
    EXPECT_EQ(window->BevelButton2->MenuValue(), c.popUpRow);
    EXPECT_EQ(window->CheckBox3->Value(), c.digitClockBox);
    // The digital clock's canvas is visible only with the digital display.
    EXPECT_EQ(window->Canvas1->Visible(), c.digitClockBox);
    EXPECT_EQ(window->ViewHideDigital()->Text(), c.hideDigitalText);
    EXPECT_EQ(window->CheckBox2->Value(), c.twentyFourHour);
    EXPECT_EQ(window->CheckBox2->Enabled(), c.digitClockBox) << "\"Show 24hr Clock\" only with the display";
    EXPECT_EQ(window->twentyfourhr()->Checked(), c.twentyFourHour);
    EXPECT_EQ(window->twelvehr()->Checked(), !c.twentyFourHour);
    EXPECT_EQ(window->InterfaceMore()->Checked(), c.moreComplex);
    EXPECT_EQ(window->NewTimeButtonSmall->Visible(), c.moreComplex);
    EXPECT_EQ(sizeMarks(*window), c.marks);

    // Saved with nothing changed, the file must come back byte for byte.
    App()->SavePrefs();
    EXPECT_EQ(readPrefs(), c.file);
}

INSTANTIATE_TEST_SUITE_P(Files, SavedFileTest, testing::ValuesIn(kSavedFiles),
                         [](const testing::TestParamInfo<SavedFile>& info) { return info.param.name; });

TEST_F(PreferencesTest, EverySaveRewritesTheWholeFileFromTheWindow)
{
    auto window = start();
    App()->SavePrefs();
    window->percent = 100;
    window->roman = true;
    App()->SavePrefs();
    EXPECT_EQ(readPrefs(), (Bytes{0x42, 0xc8, 0x00, 0x00, 0x01, 0x00, 0x01, 0x01}));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"HoravelPrefs"}) << "no temporary file is left";
}

TEST_F(PreferencesTest, AHangUpSavesTheSessionAsAClose)
{
    Ref<class Window1> window;
    RunFrameworkInitialization([&] { window = start(); });
    window->percent = 100;
    window->roman = true;
    std::raise(SIGHUP); // the terminal that started the program is closed
    // Events are processed, for at most ten turns, until the close has started the quit fade.
    for (int turn = 0; turn < 10 && window->QuitFadeTimer->Mode() == 0; ++turn)
        DoEvents();
    // The save was part of that close and holds the changed values.
    EXPECT_EQ(readPrefs(), (Bytes{0x42, 0xc8, 0x00, 0x00, 0x01, 0x00, 0x01, 0x01}));
    // Fourteen ticks bring the fade to its end here, and the window closes.
    for (int tick = 0; tick < 14; ++tick)
        window->QuitFadeTimer->Fire();
    EXPECT_TRUE(window->IsClosed());
    // Exit status 0: a hang-up ends the program as an ordinary quit does.
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(PreferencesTest, PopulateArrayRefillsTheQuizRowsWhateverTheyHeld)
{
    // Whatever numArray held, PopulateArray must leave 0 to 144 in order: 145 entries, the last
    // being the one dealRow never deals.
    std::vector<std::int32_t> expected(145);
    for (int i = 0; i < 145; ++i)
        expected[i] = i;
    // An empty list, the lone end entry, an overlong list, and a list of negative values only.
    const std::vector<std::vector<std::int32_t>> before = {{}, {144}, std::vector<std::int32_t>(289, 7),
                                                           std::vector<std::int32_t>(400, -1)};
    CreateApp();
    auto window = Window1();
    for (const auto& rows : before) {
        SCOPED_TRACE(rows.size());
        window->numArray = rows;
        App()->PopulateArray();
        EXPECT_EQ(window->numArray, expected);
    }
}

// What a damaged or odd preferences file gives. Every row starts the program with its splash running.
struct BadFile {
    const char* name;
    Bytes bytes;
    std::int32_t percent;
    bool displayDigital, show24hrclock, HasComplexInterface, roman;
    int width, height;
    const char* caption;
    // Whether the start must show kReadMessage.
    bool readMessage;
};

const char* const kReadMessage = "Unable to read prefs, restoring defaults!";

// Under four bytes every value is a default. From four bytes the size is read, then each flag byte
// that is present, and a missing flag keeps its default; bytes after the eighth are ignored. A
// size other than 50, 75 or 100 falls back to 75 while the flags are still read, as SizeNaN's
// undisplayed digital clock shows. Any non-zero flag byte counts as true. No row here shows the
// read message.
const BadFile kBadFiles[] = {
    {"Empty", {}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"OneByte", {0x42}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"ThreeBytes", {0x42, 0x48, 0x00}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"SizeOnly", {0x42, 0x48, 0x00, 0x00}, 50, true, false, true, false, 700, 430, "Size: 50%", false},
    {"SevenBytes", {0x42, 0x48, 0, 0, 0, 1, 0}, 50, false, true, false, false, 435, 430, "Size: 50%", false},
    {"NineBytes", {0x42, 0x48, 0, 0, 0, 1, 0, 1, 0xff}, 50, false, true, false, true, 435, 430, "Size: 50%", false},
    // A size the program does not offer counts as missing.
    {"Size60", {0x42, 0x70, 0, 0, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"Size0", {0, 0, 0, 0, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"SizeMinus75", {0xc2, 0x96, 0, 0, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"Size75Point5", {0x42, 0x97, 0, 0, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"Size1e30", {0x71, 0x49, 0xf2, 0xca, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"SizeNaN", {0x7f, 0xc0, 0, 0, 0, 0, 1, 0}, 75, false, false, true, false, 562, 617, "Size: 75%", false},
    {"SizeInfinity", {0x7f, 0x80, 0, 0, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%", false},
    {"SizeMinusInfinity", {0xff, 0x80, 0, 0, 1, 0, 1, 0}, 75, true, false, true, false, 1050, 617, "Size: 75%",
     false},
    {"BooleanBytesOtherThan0And1", {0x42, 0x96, 0, 0, 0x02, 0xff, 0x80, 0x00}, 75, true, true, true, false, 1050,
     617, "Size: 75%", false},
};

class BadPreferencesFileTest : public PreferencesTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadPreferencesFileTest, StartsWithAClearOutcome)
{
    const BadFile& c = GetParam();
    writePrefs(c.bytes);

    auto window = start();

    EXPECT_EQ(window->percent, c.percent);
    EXPECT_EQ(window->displayDigital, c.displayDigital);
    EXPECT_EQ(window->show24hrclock, c.show24hrclock);
    EXPECT_EQ(window->HasComplexInterface, c.HasComplexInterface);
    EXPECT_EQ(window->roman, c.roman);
    EXPECT_EQ(window->Width(), c.width);
    EXPECT_EQ(window->Height(), c.height);
    EXPECT_EQ(window->BevelButton2->Caption(), c.caption);
    EXPECT_EQ(messages, c.readMessage ? std::vector<std::string>{kReadMessage} : std::vector<std::string>{});
    EXPECT_EQ(Window2()->Timer1->Mode(), 2) << "the splash counts as on any start";
    // The window, the View menu, the pop-up and the next save agree on the size.
    EXPECT_EQ(sizeMarks(*window), (std::vector<bool>{c.percent == 100, c.percent == 75, c.percent == 50}));
    // Only 50% takes pop-up row 0; every other outcome in the table is 75%, row 1.
    EXPECT_EQ(window->BevelButton2->MenuValue(), c.percent == 50 ? 0 : 1);
    // Whatever the file held, the next save writes eight bytes that start with the size the window
    // ended up with.
    App()->SavePrefs();
    const Bytes saved = readPrefs();
    ASSERT_EQ(saved.size(), 8u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), sizeBytes(c.percent));
}

INSTANTIATE_TEST_SUITE_P(Files, BadPreferencesFileTest, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// FolderCannotBeMade points the folder below a regular file, ReadOnlyFolder points it at /proc,
// and DiskFull runs the save under a FileSizeLimit of 4.
enum class SaveFault { FolderCannotBeMade, ReadOnlyFolder, DiskFull };

class FailedSaveTest : public PreferencesTest, public testing::WithParamInterface<SaveFault> {};

TEST_P(FailedSaveTest, TellsTheUserAndLeavesTheOldFileWhole)
{
    // Planted and read at start, so after the failed save the file must still hold exactly these
    // bytes.
    const Bytes old = {0x42, 0x48, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01};
    writePrefs(old);
    start();
    std::unique_ptr<FileSizeLimit> full;
    switch (GetParam()) {
    case SaveFault::FolderCannotBeMade:
        // A folder path below the existing prefs file, which cannot be made because a regular file
        // stands on its way.
        setenv("XDG_CONFIG_HOME", (prefsPath() + "/inside-a-file").c_str(), 1);
        break;
    case SaveFault::ReadOnlyFolder:
        setenv("XDG_CONFIG_HOME", "/proc", 1); // read-only even for root
        break;
    case SaveFault::DiskFull:
        full = std::make_unique<FileSizeLimit>(4);
        break;
    }

    App()->SavePrefs();
    // The limit is lifted before the file is read back.
    full.reset();

    EXPECT_EQ(messages, std::vector<std::string>{"Unable to write prefs file!"});
    EXPECT_EQ(readPrefs(), old);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"HoravelPrefs"}) << "no temporary file is left";
}

// Names follow the enum's order, and the cast indexes this array, so each fault needs its name
// here.
std::string faultName(const testing::TestParamInfo<SaveFault>& info)
{
    const char* const names[] = {"FolderCannotBeMade", "ReadOnlyFolder", "DiskFull"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSaveTest,
                         testing::Values(SaveFault::FolderCannotBeMade, SaveFault::ReadOnlyFolder, SaveFault::DiskFull),
                         faultName);

// Whatever stands under the file's name: only a regular file, or a link to one, is read or replaced.
// Each row's name is made in the preferences folder; `other` is a second path there.
struct InItsPlace {
    const char* name;
    void (*make)(const std::string& path, const std::string& other);
    bool readable;   ///< the read gives the file's values, else the defaults
    bool readMessage;
    bool written;    ///< the save writes the eight bytes, else it shows its message and replaces nothing
    mode_t typeAfter; ///< what stands under the name after the save (not following a link)
};

// Read back, these bytes give 50% and roman, as the readable rows check.
const Bytes kAt50 = {0x42, 0x48, 0, 0, 0, 1, 0, 1};

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Regular files and links to them are read and saved through. A dangling link reads as absent with
// no message, and the save writes its target. A fifo, a directory or a link to a device shows the
// read message, and the save refuses with its own message and leaves the thing where it stands.
const InItsPlace kInItsPlace[] = {
    {"RegularFile", [](const std::string& path, const std::string&) { writeBytes(path, kAt50); }, true, false,
     true, S_IFREG},
    {"LinkToARegularFile",
     [](const std::string& path, const std::string& other) {
         writeBytes(other, kAt50);
         ASSERT_EQ(symlink(other.c_str(), path.c_str()), 0);
     },
     true, false, true, S_IFLNK},
    {"DanglingLink",
     [](const std::string& path, const std::string& other) { ASSERT_EQ(symlink(other.c_str(), path.c_str()), 0); },
     false, false, true, S_IFLNK},
    {"Fifo", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, false,
     true, false, S_IFIFO},
    {"Directory", [](const std::string& path, const std::string&) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); },
     false, true, false, S_IFDIR},
    {"LinkToADevice",
     [](const std::string& path, const std::string& other) {
         // A null device of the test's own, so a faulty save could not replace the system's.
         ASSERT_EQ(mknod(other.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "tests run as root";
         ASSERT_EQ(symlink(other.c_str(), path.c_str()), 0);
     },
     false, true, false, S_IFLNK},
};

class InItsPlaceTest : public PreferencesTest, public testing::WithParamInterface<InItsPlace> {};

TEST_P(InItsPlaceTest, OnlyARegularFileIsReadOrReplaced)
{
    const InItsPlace& c = GetParam();
    const std::string other = PreferencesFolder() + "/other";
    c.make(prefsPath(), other);
    // A failed ASSERT inside make ends only that lambda, so the test checks for it and stops here.
    if (HasFatalFailure())
        return;
    // The target's device number is kept to compare after the save; for rows without a target the
    // stat fails and the struct stays zero.
    struct stat before {};
    stat(other.c_str(), &before);

    auto window = start(); // returns at once, whatever stands there
    EXPECT_EQ(window->percent, c.readable ? 50 : 75);
    EXPECT_EQ(window->roman, c.readable);
    EXPECT_EQ(messages, c.readMessage ? std::vector<std::string>{kReadMessage} : std::vector<std::string>{});

    messages.clear();
    // Cleared, so the saved bytes differ from those a readable row started with and a real write
    // can be seen.
    window->roman = false;
    App()->SavePrefs();
    EXPECT_EQ(messages, c.written ? std::vector<std::string>{} : std::vector<std::string>{"Unable to write prefs file!"});
    struct stat after {};
    // lstat, so a link is seen as the link itself and not as its target.
    ASSERT_EQ(lstat(prefsPath().c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.typeAfter);
    if (c.written) {
        // A readable row saves its read values with roman cleared; a dangling link saves the
        // defaults.
        const Bytes expected = c.readable ? Bytes{0x42, 0x48, 0, 0, 0, 1, 0, 0} : Bytes{0x42, 0x96, 0, 0, 1, 0, 1, 0};
        EXPECT_EQ(readPrefs(), expected) << "a link's target is written";
    } else if (c.typeAfter == S_IFLNK) {
        struct stat target {};
        ASSERT_EQ(stat(other.c_str(), &target), 0);
        EXPECT_TRUE(S_ISCHR(target.st_mode)) << "the device stays";
        EXPECT_EQ(target.st_rdev, before.st_rdev);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, InItsPlaceTest, testing::ValuesIn(kInItsPlace),
                         [](const testing::TestParamInfo<InItsPlace>& info) { return info.param.name; });

TEST_F(PreferencesTest, AMissingPreferencesFolderIsMadeOnANewAccount)
{
    start();
    // A folder two levels below an existing one, so the save has to make both.
    const std::string folder = PreferencesFolder() + "/new-account/.config";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    App()->SavePrefs();
    EXPECT_TRUE(messages.empty());
    // Eight bytes in the new folder show that the save made it and wrote there.
    EXPECT_EQ(QFileInfo(QString::fromStdString(folder + "/HoravelPrefs")).size(), 8);
}

TEST_F(PreferencesTest, AnUnwritableFolderStillLetsTheProgramQuit)
{
    auto window = start();
    setenv("XDG_CONFIG_HOME", "/proc", 1);
    App()->SavePrefs();
    // The quit fade is started by hand after the failed save, as a close would start it.
    window->QuitFadeTimer->SetMode(2);
    for (int tick = 0; tick < 14; ++tick)
        window->QuitFadeTimer->Fire();
    // The fade ends and the window closes even though the save failed.
    EXPECT_TRUE(window->FadeOutDone);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Unable to write prefs file!");
}

TEST_F(PreferencesTest, AFolderNamedWithBytesThatAreNotUtf8IsReadAndSavedInPlace)
{
    ByteNamedFolder home;
    // The name holds bytes that are not UTF-8, so it exists only as raw bytes.
    const std::string folder = home.path() + "/pr\xE9" "f\xE9rences";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    writeBytes(folder + "/HoravelPrefs", kAt50);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);

    auto window = start();
    EXPECT_EQ(window->percent, 50);
    EXPECT_TRUE(window->roman);
    window->roman = false;
    App()->SavePrefs();

    EXPECT_TRUE(messages.empty());
    std::ifstream in(folder + "/HoravelPrefs", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), (Bytes{0x42, 0x48, 0, 0, 0, 1, 0, 0}));
    std::vector<std::string> names;
    // Every path under the home folder, made relative to it, to show that the save wrote no file
    // under any other name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        names.push_back(entry.path().string().substr(home.path().size()));
    EXPECT_EQ(names, (std::vector<std::string>{"/pr\xE9" "f\xE9rences", "/pr\xE9" "f\xE9rences/HoravelPrefs"}))
        << "nothing is written under another name";
}

} // namespace
