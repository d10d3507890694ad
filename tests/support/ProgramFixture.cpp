/*
 * Puts program and framework state back to that of a fresh process around each test. SetUp and
 * TearDown both call resetProgramState, so a test starts clean even after one that stopped midway;
 * SetUp then seeds random numbers, records message boxes into messages and points XDG_CONFIG_HOME
 * at the fixture's temporary folder. CreateApp, UseResourcesFolder and MakeResourcesCopy are
 * helpers a test calls after SetUp.
 */
#include "ProgramFixture.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "framework/Date.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/MoviePlayer.h"
#include "framework/MsgBox.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "media/Assets.h"
#include "media/ResourcesFolder.h"

namespace {
// What the program and the framework keep between calls, back to how a fresh process finds it.
void resetProgramState()
{
    ResetRuntimeForTesting();
    ResetAssetsForTesting();
    MenuBar1Exit();
    FileTypes::pTextExit();
    // Passing null puts back the default sources: the real Resources folder, the system clock, no
    // drawing recorder.
    SetResourcesFolderSource(nullptr);
    Date::SetClockSource(nullptr);
    Graphics::SetRecorder(nullptr);
    SetSilentPlaybackForTesting(true); // a test that wants the sound output asks for it
}
}

void ProgramFixture::SetUp()
{
    resetProgramState();
    ResetUnhandledExceptions();
    SeedRnd(kSeed);
    // Points the executable at a bin folder beside the real Resources folder, which is where the
    // accessors look by default.
    SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
    // The recorder captures this fixture, so TearDown clears it before the fixture goes away.
    SetMsgBoxRecorder([this](const std::string& text) { messages.push_back(text); });
    // Overwrite flag 1 replaces any value the environment already had, so preferences land in the
    // per-test folder.
    setenv("XDG_CONFIG_HOME", m_preferences.path().toStdString().c_str(), 1);
}

void ProgramFixture::TearDown()
{
    resetProgramState();
    SetMsgBoxRecorder(nullptr);
    unsetenv("XDG_CONFIG_HOME");
}

void ProgramFixture::CreateApp()
{
    auto app = New<class App>();
    app->SetMenuBar(MenuBar1());
    RegisterAppObject(app);
}

void ProgramFixture::UseResourcesFolder(const std::string& path)
{
    // The path is copied into the lambda, and each call of the source makes a new FolderItem for
    // it.
    SetResourcesFolderSource([path] { return New<FolderItem>(path); });
}

std::string ProgramFixture::MakeResourcesCopy(const std::vector<std::string>& files)
{
    const QString root = m_resources.path();
    QDir().mkpath(root + QStringLiteral("/bin"));
    QDir().mkpath(root + QStringLiteral("/Resources"));
    for (const std::string& file : files) {
        const QString name = QString::fromStdString(file);
        // Links rather than copies, so the folder holds no media bytes of its own.
        QFile::link(QStringLiteral(HORAVEL_RESOURCES_DIR "/") + name, root + QStringLiteral("/Resources/") + name);
    }
    // With the executable under <root>/bin, the accessors find <root>/Resources beside it.
    SetExecutableFileForTesting((root + QStringLiteral("/bin/horavel")).toStdString());
    return (root + QStringLiteral("/Resources")).toStdString();
}

std::string ProgramFixture::PreferencesFolder() const { return m_preferences.path().toStdString(); }
