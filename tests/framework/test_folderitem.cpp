/*
 * Tests FolderItem's handling of paths and saves on a real file system. It checks which names
 * Child accepts and how Parent and Name split a path up to the root. It checks where the
 * preferences folder is placed from the environment. It also checks that saves work in folders
 * whose names are not UTF-8, keep the replaced file's permissions and go through symbolic links to
 * the file they point at. Save writes a whole file through CreateBinaryFile and reports Close's
 * result, and Entries lists raw directory names so that odd bytes are compared as they are.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "framework/BinaryStream.h"
#include "framework/FolderItem.h"
#include "support/ByteNamedFolder.h"

namespace {

std::string TempPath(const QTemporaryDir& dir) { return dir.path().toStdString(); }

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The names in a folder, byte for byte (QDir would decode them).
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    // Sorted, since readdir returns names in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

// One byte per character; true only when the stream was made and Close succeeded, so a failed save
// never passes.
bool Save(const FolderItem& item, const std::string& bytes)
{
    Ref<BinaryStream> stream = item.CreateBinaryFile("");
    if (!stream)
        return false;
    for (char byte : bytes)
        stream->WriteByte(static_cast<std::uint8_t>(byte));
    return stream->Close();
}

/// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
    {
        // Copied now, because setenv or unsetenv below may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Kept as a pointer; callers pass string literals, which outlive the object.
    const char* m_name;
    // Empty when the variable was unset, so the destructor unsets it again instead of setting it
    // empty.
    std::optional<std::string> m_old;
};

} // namespace

TEST(FolderItem, ChildIsOnlyAPlainNameInsideTheFolder)
{
    QTemporaryDir dir;
    const std::string folder = TempPath(dir);
    std::ofstream(folder + "/existing") << "x";
    struct Case {
        const char* name;
        std::string child;
        bool given;
    } cases[] = {
        {"a new file", "prefs", true},
        {"an existing file", "existing", true},
        {"dots inside a name", "..prefs", true},
        {"empty", "", false},
        {"this folder", ".", false},
        {"the parent", "..", false},
        {"a sub-path", "a/b", false},
        {"an absolute path", "/etc", false},
        {"a NUL", std::string("a\0b", 3), false},
    };
    FolderItem item(folder);
    // Child accepts one plain name only: empty, . and .., anything with a slash and an embedded
    // NUL give no item, while dots inside a name are allowed, and whether the file exists does not
    // matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<FolderItem> child = item.Child(c.child);
        ASSERT_EQ(static_cast<bool>(child), c.given);
        if (c.given) {
            EXPECT_EQ(child->NativePath(), folder + "/" + c.child);
            EXPECT_EQ(child->Name(), c.child);
            EXPECT_EQ(child->Parent()->NativePath(), folder);
        }
    }
}

TEST(FolderItem, OnlyAnExistingFolderHasChildren)
{
    QTemporaryDir dir;
    const std::string file = TempPath(dir) + "/file";
    std::ofstream(file) << "x";
    struct Case {
        const char* name;
        std::string path;
        bool exists, directory;
    } cases[] = {
        {"folder", TempPath(dir), true, true},
        {"file", file, true, false},
        {"missing", TempPath(dir) + "/missing", false, false},
        {"empty path", "", false, false},
    };
    // Whether Child gives an item depends on the path existing as a directory, not on its text: a
    // file, a missing path or an empty one gives none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderItem item(c.path);
        EXPECT_EQ(item.Exists(), c.exists);
        EXPECT_EQ(item.Directory(), c.directory);
        EXPECT_EQ(static_cast<bool>(item.Child("a")), c.directory);
    }
}

TEST(FolderItem, ParentClimbsToTheRootAndStops)
{
    struct Case {
        const char* path;
        const char* parent; // nullptr: nothing
        const char* name;
    } cases[] = {
        {"/usr/share", "/usr", "share"},
        {"/usr/share/", "/usr", "share"},
        {"/usr", "/", "usr"},
        {"/", nullptr, ""},
        {"", nullptr, ""},
    };
    // A trailing slash is dropped before splitting; the root has no parent and an empty name, and
    // an empty path gives the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FolderItem item(c.path);
        Ref<FolderItem> parent = item.Parent();
        EXPECT_EQ(item.Name(), c.name);
        ASSERT_EQ(static_cast<bool>(parent), c.parent != nullptr);
        if (c.parent) {
            EXPECT_EQ(parent->NativePath(), c.parent);
        }
    }
}

TEST(SpecialFolder, PreferencesFollowXdgConfigHomeElseHomeAndAreMadeWhenMissing)
{
    QTemporaryDir temp;
    const std::string root = temp.path().toStdString();
    struct Case {
        const char* name;
        std::optional<std::string> xdg, home;
        std::optional<std::string> expected;
    } cases[] = {
        {"XDG_CONFIG_HOME set", root + "/xdg", root + "/kid", root + "/xdg"},
        {"XDG_CONFIG_HOME unset", std::nullopt, root + "/kid", root + "/kid/.config"},
        {"XDG_CONFIG_HOME empty", "", root + "/kid", root + "/kid/.config"},
        {"XDG_CONFIG_HOME relative", "xdg", root + "/kid", root + "/kid/.config"},
        {"no HOME either", std::nullopt, std::nullopt, std::nullopt},
    };
    // An XDG_CONFIG_HOME that is set, non-empty and absolute wins; otherwise HOME/.config is used,
    // and with neither there is no folder. None of these folders exist beforehand, so each must be
    // created.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared in this order, so at the end of each pass home is restored first, then xdg.
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        Ref<FolderItem> folder = SpecialFolder::Preferences();
        ASSERT_EQ(static_cast<bool>(folder), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(folder->NativePath(), *c.expected);
            EXPECT_TRUE(folder->Directory()) << "a new account's folder is made";
        }
    }
}

TEST(FolderItem, AFolderNamedWithBytesThatAreNotUtf8IsWrittenAndReadUnderItsOwnName)
{
    ByteNamedFolder dir;
    struct Case {
        const char* name;
        std::string folder;
    } cases[] = {
        {"Latin-1 e acute", "pr\xE9" "f\xE9rences"},
        {"a lone continuation byte", "a\x80z"},
        {"a cut UTF-8 sequence", "cut\xC3"},
        {"valid UTF-8", "pr\xC3\xA9" "f"},
    };
    // Each folder is made from raw bytes, and the saves must reach that very folder, as the count
    // of entries at the end confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.path() + "/" + c.folder;
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        Ref<FolderItem> file = FolderItem(folder).Child("prefs");
        ASSERT_TRUE(file);

        ASSERT_TRUE(Save(*file, "first"));
        // Saving over an existing file replaces it and leaves only prefs in the folder.
        ASSERT_TRUE(Save(*file, "second")) << "a second save replaces the first";
        EXPECT_EQ(ReadAll(folder + "/prefs"), "second");
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"prefs"}) << "no temporary file is left";

        Ref<BinaryStream> stream = file->OpenAsBinaryFile(false);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->Length(), 6);
        EXPECT_EQ(stream->ReadByte(), 's');
    }
    // One entry per case: a folder reached under a changed name would add an entry.
    EXPECT_EQ(Entries(dir.path()).size(), std::size(cases)) << "no folder under another name was made";
}

TEST(FolderItem, ASavedFileKeepsThePermissionsOfTheFileItReplaces)
{
    ByteNamedFolder dir;
    const std::string path = dir.path() + "/prefs";
    // The umask is fixed for the first save so its mode is known, and restored before any
    // assertion can return early.
    const mode_t oldMask = umask(022);
    const bool created = Save(FolderItem(path), "new");
    umask(oldMask);
    ASSERT_TRUE(created);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u) << "a new file: 0666 less the umask";

    // Narrowed to 0640; the second save replaces the file yet must keep this mode rather than fall
    // back to 0644.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(Save(FolderItem(path), "again"));
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(path), "again");
}

TEST(FolderItem, ASaveThroughALinkReplacesTheFileAtItsEndBesideIt)
{
    ByteNamedFolder dir;
    const std::string root = dir.path();
    // A relative link to a relative link; the last one's target is long enough to need a second read.
    const std::string real = root + "/real\xE9/" + std::string(200, 'd');
    ASSERT_EQ(mkdir((root + "/real\xE9").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(real.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/links").c_str(), 0700), 0);
    const std::string name(100, 'f');
    // The target is relative, so it is resolved from the links folder that holds the link, not
    // from the working directory.
    ASSERT_EQ(symlink(("../real\xE9/" + std::string(200, 'd') + "/" + name).c_str(), (root + "/links/second").c_str()), 0);
    ASSERT_EQ(symlink("second", (root + "/links/first").c_str()), 0);

    // Saved through the first link; only the file at the end of the chain changes, and both links
    // must remain links.
    ASSERT_TRUE(Save(FolderItem(root + "/links/first"), "through"));
    EXPECT_EQ(ReadAll(real + "/" + name), "through");
    EXPECT_EQ(Entries(real), std::vector<std::string>{name}) << "the temporary file was beside it";
    EXPECT_EQ(Entries(root + "/links"), (std::vector<std::string>{"first", "second"}));
    struct stat info {};
    for (const char* link : {"/links/first", "/links/second"}) {
        ASSERT_EQ(lstat((root + link).c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link << " stays a link";
    }
}
