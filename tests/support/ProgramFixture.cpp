#include "ProgramFixture.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/MsgBox.h"
#include "framework/Runtime.h"
#include "media/Assets.h"
#include "media/ResourcesFolder.h"

void ProgramFixture::SetUp()
{
    ResetRuntimeForTesting();
    ResetAssetsForTesting();
    ResetUnhandledExceptions();
    MenuBar1Exit();
    SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
    SetResourcesFolderSource(nullptr);
    SetMsgBoxRecorder([this](const std::string& text) { messages.push_back(text); });
    setenv("XDG_CONFIG_HOME", m_preferences.path().toStdString().c_str(), 1);
}

void ProgramFixture::TearDown()
{
    ResetRuntimeForTesting();
    ResetAssetsForTesting();
    MenuBar1Exit();
    SetResourcesFolderSource(nullptr);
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
    SetResourcesFolderSource([path] { return New<FolderItem>(path); });
}

std::string ProgramFixture::MakeResourcesCopy(const std::vector<std::string>& files)
{
    const QString root = m_resources.path();
    QDir().mkpath(root + QStringLiteral("/bin"));
    QDir().mkpath(root + QStringLiteral("/Resources"));
    for (const std::string& file : files) {
        const QString name = QString::fromStdString(file);
        QFile::link(QStringLiteral(HORAVEL_RESOURCES_DIR "/") + name, root + QStringLiteral("/Resources/") + name);
    }
    SetExecutableFileForTesting((root + QStringLiteral("/bin/horavel")).toStdString());
    return (root + QStringLiteral("/Resources")).toStdString();
}

std::string ProgramFixture::PreferencesFolder() const { return m_preferences.path().toStdString(); }
