#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "framework/FolderItem.h"

namespace {

std::string TempPath(const QTemporaryDir& dir) { return dir.path().toStdString(); }

/// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
    {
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
    const char* m_name;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
