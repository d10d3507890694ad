/*
 * Holds the application's menu bar, creates its dock item only on first use, and passes the
 * executable-file lookup to the runtime.
 */
#include "framework/Application.h"

#include "framework/DockItem.h"
#include "framework/FolderItem.h"
#include "framework/MenuBar.h"
#include "framework/Runtime.h"

Application::Application() = default;
Application::~Application() = default;

::DockItem& Application::DockItem()
{
    if (!m_dock)
        m_dock = std::make_unique<::DockItem>();
    return *m_dock;
}

Ref<FolderItem> Application::ExecutableFile() const { return ::ExecutableFile(); }
