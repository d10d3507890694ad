#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/Ref.h"

class Control;
class Graphics;
class MenuBar;
class MenuItem;
class Picture;
class QWidget;

/// A top-level window. Width and Height are those of its content area, below its menu bar.
class Window {
public:
    /// className names the window in failure reports ("Window1").
    explicit Window(std::string className);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Builds the window: Init, Layout, CreateControls, AddMenuHandlers, each control's Open, then Open.
    void Construct();

    const std::string& ClassName() const { return m_className; }

    // Settings.
    std::string Title() const;
    void SetTitle(const std::string& title);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetMinSize(int width, int height);
    void SetMaxSize(int width, int height);
    void SetHasBackColor(bool has);
    void SetBackColor(Color color);
    Ref<Picture> Backdrop() const { return m_backdrop; }
    void SetBackdrop(Ref<Picture> picture);
    void SetCloseButton(bool has);
    void SetMinimizeButton(bool has);
    void SetMaximizeButton(bool has);
    void SetResizeable(bool resizeable);
    /// Placement, frame, composite, live resize and proc-id codes have no meaning here; they are
    /// accepted and ignored.
    void SetIgnoredSetting(const char* name, int value);

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    void Show();
    void Hide();
    /// Asks the window to close, as its title bar's close button does.
    bool Close();
    bool IsClosed() const { return m_closed; }

    Ref<::MenuBar> MenuBar() const { return m_menuBar; }
    void SetMenuBar(Ref<::MenuBar> bar);

    /// Schedules a repaint: the window's Paint event and every canvas's (erased first when asked).
    void Refresh(bool erase = true);
    /// Schedules a repaint of an area: the canvases that meet it, and the window's Paint event unless
    /// canvases cover the area whole.
    void RefreshRect(int x, int y, int width, int height, bool erase = true);
    /// Runs the scheduled repaints now (the event loop does this on its next turn).
    void RunPendingRepaints();

    // Controls, by name.
    template <class C>
    Ref<C> NewControl(const std::string& name)
    {
        auto control = New<C>(*this, name);
        addControl(control);
        return control;
    }
    Ref<Control> ControlNamed(const std::string& name) const;
    const std::vector<Ref<Control>>& Controls() const { return m_controls; }

    // Menu handlers, by item name.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const std::string& itemName) const;
    /// Brings the menu states up to date: AutoEnable items, then the EnableMenuItems event.
    void UpdateMenuItems();
    /// As if the user chose the item: menu states are brought up to date, then the handler registered
    /// under the item's name runs, when the item and its menus are enabled. Returns whether it ran.
    bool ChooseMenuItem(const std::string& itemName);

    // Transparency: 0 opaque, 255 invisible.
    int TransparencyLevel() const { return m_transparency; }
    void SetTransparencyLevel(int level);

    /// The desktop's handle of the window, for calls into system libraries.
    void* SystemWindowReference() const;
    QWidget* Widget() const;
    QWidget* ContentWidget() const;
    /// The window's own drawing surface, behind its controls.
    class PaintTarget& Target() const;

    // Events.
    virtual void Init() {}
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Paint(Graphics&) {}
    /// True refuses the close.
    virtual bool Event_CancelClose(bool /*appQuitting*/) { return false; }
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}

    /// Framework entry points for the Qt side.
    bool handleCloseRequest(bool appQuitting);
    void handleActivate();
    /// Return or Enter: pushes the first default push button that is shown and enabled. Returns
    /// whether one was pushed.
    bool pushDefaultButton();

private:
    struct Impl;
    void addControl(Ref<Control> control);
    void resizeContent(int width, int height);

    std::string m_className;
    std::unique_ptr<Impl> m_impl;
    std::vector<Ref<Control>> m_controls;
    std::map<std::string, std::function<bool()>> m_menuHandlers;
    Ref<::MenuBar> m_menuBar;
    Ref<Picture> m_backdrop;
    int m_width = 100;
    int m_height = 100;
    int m_transparency = 0;
    bool m_visible = false;
    bool m_closed = false;
};
