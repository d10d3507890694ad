#pragma once
#include <memory>

#include "framework/Ref.h"

class DockItem;
class FolderItem;
class MenuBar;

/// The program's application object; its Open event comes after the start-up routine, when the loop starts.
class Application {
public:
    Application();
    virtual ~Application();

    virtual void Event_Open() {}

    Ref<::MenuBar> MenuBar() const { return m_menuBar; }
    void SetMenuBar(Ref<::MenuBar> bar) { m_menuBar = std::move(bar); }
    /// The application's icon on the desktop's taskbar or dock.
    ::DockItem& DockItem();
    /// The running program's executable file.
    Ref<FolderItem> ExecutableFile() const;

private:
    Ref<::MenuBar> m_menuBar;
    std::unique_ptr<::DockItem> m_dock;
};
