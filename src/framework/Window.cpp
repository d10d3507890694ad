/*
 * Backs each program window with a Qt main window whose central widget shows a shared drawing
 * surface, into which the window's Graphics draws during its Paint event. Construct runs the
 * program's build steps in a fixed order, then queues the first show for the event loop's next
 * turn. Resizing the content moves the controls that are locked to an edge or sit in a group box
 * that moved. Refresh requests gather into pending rectangles for each canvas and a flag for the
 * window itself, and one queued RunPendingRepaints paints the window and then the canvases. Menu
 * items are enabled from the registered handlers, and ChooseMenuItem runs those handlers.
 */
#include "framework/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <map>
#include <set>

#include "framework/Canvas.h"
#include "framework/RectControl.h"
#include "framework/Dispatch.h"
#include "framework/Graphics.h"
#include "framework/MenuBar.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"
#include "framework/RuntimeInternal.h"
#include "framework/WindowMenus.h"

namespace {
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(Window& owner) : m_owner(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // A window already marked closed lets the frame go without asking again; otherwise
        // CancelClose may refuse, and ignoring the event keeps the frame open.
        if (m_owner.IsClosed() || m_owner.handleCloseRequest(false))
            event->accept();
        else
            event->ignore();
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            m_owner.handleActivate();
        return QMainWindow::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad modifier is masked off so the numeric keypad's Enter counts as plain;
        // Shift+Return or Ctrl+Enter fall through to Qt.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!(enter && plain && m_owner.pushDefaultButton()))
            QMainWindow::keyPressEvent(event);
    }

private:
    Window& m_owner;
};

class ContentArea : public QWidget {
public:
    // It fills every pixel, so Qt paints nothing of the frame beneath it.
    ContentArea(Window& owner, PaintTarget& target) : m_owner(owner), m_target(target)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QColor backColor;
    bool hasBackColor = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // An opaque surface is copied with Source composition, replacing the widget's pixels
        // instead of blending, and no back color or backdrop is drawn.
        if (m_target.opaque()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, m_target.image());
            return;
        }
        // Otherwise the layers go bottom to top: the back color (or the palette's window color),
        // then the backdrop picture, then the surface blended over them.
        painter.fillRect(rect(), hasBackColor ? backColor : palette().color(QPalette::Window));
        if (Ref<Picture> backdrop = m_owner.Backdrop())
            painter.drawImage(0, 0, backdrop->Target().image());
        painter.drawImage(0, 0, m_target.image());
    }

private:
    Window& m_owner;
    PaintTarget& m_target;
};

// Depth first, each child before its own children, so items in nested menus are reached too.
void forEachItem(const MenuItem& item, const std::function<void(MenuItem&)>& visit)
{
    for (int i = 0; i < item.Count(); ++i) {
        Ref<MenuItem> child = item.Item(i);
        visit(*child);
        forEachItem(*child, visit);
    }
}

bool enabledAlongPath(const MenuItem& item)
{
    // Walks up through the parents: an item in a disabled menu counts as disabled even when it is
    // enabled itself.
    for (const MenuItem* it = &item; it; it = it->ParentItem())
        if (!it->Enabled())
            return false;
    return true;
}
}

// The frame owns the content widget as its central widget, so deleting the frame deletes the
// content too.
struct Window::Impl {
    explicit Impl(Window& owner)
        : target(std::make_shared<PaintTarget>(100, 100, Qt::transparent)),
          frame(new FrameWidget(owner)),
          content(new ContentArea(owner, *target))
    {
        frame->setCentralWidget(content);
        // With a fixed size constraint the frame follows the content's fixed size, so the window
        // is always the content size plus the menu bar.
        frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Any change to the surface schedules a repaint of the content widget; the lambda captures
        // the widget pointer, not the Impl.
        target->setOnChange([content = content] { content->update(); });
    }
    ~Impl()
    {
        // The menus were built on the frame, so they go while the frame still exists.
        menus.reset();
        delete frame;
    }

    std::shared_ptr<PaintTarget> target;
    Ref<Graphics> graphics;
    FrameWidget* frame;
    ContentArea* content;
    std::unique_ptr<WindowMenus> menus;
    bool constructed = false;
    // Set while a RunPendingRepaints is queued, so many Refresh calls before the loop's next turn
    // share a single run.
    bool repaintQueued = false;
    bool repaintWindow = false;
    bool eraseWindow = false;
    std::map<Canvas*, QRect> canvasesToRepaint; ///< the area to erase, in window coordinates
    // A canvas is here when any request covering it asked to erase, even if the others did not.
    std::set<Canvas*> canvasesToErase;
};

Window::Window(std::string className) : m_className(std::move(className)), m_impl(std::make_unique<Impl>(*this))
{
    m_impl->graphics = New<Graphics>(m_impl->target);
    // m_width and m_height already hold 100, so dx and dy are zero here; the call only sizes the
    // content widget and the surface.
    resizeContent(m_width, m_height);
    RegisterWindow(this);
}

Window::~Window()
{
    UnregisterWindow(this);
    m_controls.clear(); // their widgets go before the window's
}

void Window::Construct()
{
    // Each control's Open comes before the window's Open; constructed is set only after them, so a
    // SetVisible made during these steps only records m_visible.
    Init();
    Layout();
    CreateControls();
    AddMenuHandlers();
    for (const auto& control : m_controls)
        control->RaiseOpen();
    m_impl->constructed = true;
    RaiseEvent(m_className + ".Open", [this] { Event_Open(); });
    // Shown on the loop's next turn: a window that start-up code hides at once is never mapped.
    QMetaObject::invokeMethod(
        m_impl->frame,
        [this] {
            // Checked again at that turn: a Hide or Close in the meantime leaves the window
            // unmapped, and a window already shown from its Open is not shown a second time.
            if (m_visible && !m_closed && !m_impl->frame->isVisible())
                SetVisible(true);
        },
        Qt::QueuedConnection);
}

std::string Window::Title() const { return m_impl->frame->windowTitle().toStdString(); }
void Window::SetTitle(const std::string& title) { m_impl->frame->setWindowTitle(QString::fromStdString(title)); }

void Window::SetWidth(int width) { resizeContent(width, m_height); }
void Window::SetHeight(int height) { resizeContent(m_width, height); }

void Window::resizeContent(int width, int height)
{
    // Measured against the old size before it is replaced. Example: a width going from 300 to 400
    // gives dx 100, so a right-locked button at Left 250 moves to 350.
    const int dx = width - m_width;
    const int dy = height - m_height;
    m_width = width;
    m_height = height;
    // The widget and surface never go below 1x1, though Width and Height keep the value the
    // program set.
    m_impl->content->setFixedSize(std::max(1, width), std::max(1, height));
    m_impl->target->resize(std::max(1, width), std::max(1, height));
    // Controls locked to the right or bottom keep their distance to that edge; a control inside a
    // group box moves with it. Group boxes come before their contents, so their move is known.
    std::map<const RectControl*, QPoint> moved;
    for (const auto& control : m_controls) {
        auto* rc = dynamic_cast<RectControl*>(control.get());
        if (!rc)
            continue;
        // A parent not met yet reads as no move, which is why group boxes must come first. On each
        // axis a locked control takes dx or dy, not its group box's move; for example, a
        // bottom-locked box moved by dy 50 carries an unlocked child down 50.
        const QPoint parentMove = rc->ParentControl() ? moved[rc->ParentControl()] : QPoint();
        const QPoint move(rc->LockRight() ? dx : parentMove.x(), rc->LockBottom() ? dy : parentMove.y());
        moved[rc] = move;
        if (!move.isNull())
            rc->SetBounds(rc->Left() + move.x(), rc->Top() + move.y(), rc->Width(), rc->Height());
    }
}

void Window::SetMinSize(int, int)
{
    // The content area has the fixed size the program sets; limits beyond it have nothing to limit.
}

void Window::SetMaxSize(int, int) {}

void Window::SetHasBackColor(bool has)
{
    m_impl->content->hasBackColor = has;
    m_impl->content->update();
}

void Window::SetBackColor(Color color)
{
    m_impl->content->backColor = QColor::fromRgb(color.rgb);
    m_impl->content->update();
}

void Window::SetBackdrop(Ref<Picture> picture)
{
    m_backdrop = std::move(picture);
    m_impl->content->update();
}

namespace {
void setFlag(QWidget* frame, Qt::WindowType flag, bool on)
{
    // CustomizeWindowHint is always added, so the title bar offers only the buttons whose hints
    // are set.
    Qt::WindowFlags flags = frame->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(flag, on);
    const bool visible = frame->isVisible();
    frame->setWindowFlags(flags);
    // Qt hides a visible window when its flags change, so it is shown again.
    if (visible)
        frame->show();
}
}

void Window::SetCloseButton(bool has) { setFlag(m_impl->frame, Qt::WindowCloseButtonHint, has); }
void Window::SetMinimizeButton(bool has) { setFlag(m_impl->frame, Qt::WindowMinimizeButtonHint, has); }
void Window::SetMaximizeButton(bool has) { setFlag(m_impl->frame, Qt::WindowMaximizeButtonHint, has); }
void Window::SetResizeable(bool) {}
void Window::SetIgnoredSetting(const char*, int) {}

void Window::SetVisible(bool visible)
{
    // Recorded even before construction or after a close, so the show queued by Construct follows
    // the last request.
    m_visible = visible;
    if (!m_impl->constructed || m_closed)
        return; // shown at the end of construction
    if (visible) {
        // Only a first show is centered: adjustSize first, so that the frame's rect includes the
        // menu bar and content before it is centered in the primary screen's available area.
        if (!m_impl->frame->isVisible()) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                m_impl->frame->adjustSize();
                m_impl->frame->move(area.center() - m_impl->frame->rect().center());
            }
        }
        m_impl->frame->show();
        m_impl->frame->raise();
        m_impl->frame->activateWindow();
    } else {
        m_impl->frame->hide();
    }
}

void Window::Show() { SetVisible(true); }
void Window::Hide() { SetVisible(false); }

bool Window::Close()
{
    if (m_closed)
        return true;
    return handleCloseRequest(false);
}

bool Window::handleCloseRequest(bool appQuitting)
{
    // Closing is one way: once closed, later requests return true with no further events.
    if (m_closed)
        return true;
    bool refused = false;
    RaiseEvent(m_className + ".CancelClose", [&] { refused = Event_CancelClose(appQuitting); });
    // refused stays false unless the CancelClose handler sets it, so a close goes ahead by
    // default.
    if (refused)
        return false;
    m_closed = true;
    m_visible = false;
    m_impl->frame->hide();
    RaiseEvent(m_className + ".Close", [this] { Event_Close(); });
    return true;
}

void Window::handleActivate()
{
    SetActiveWindow(this);
    RaiseEvent(m_className + ".Activate", [this] { Event_Activate(); });
}

void Window::SetMenuBar(Ref<::MenuBar> bar)
{
    m_menuBar = std::move(bar);
    // The old menus go before new ones are built; a null bar leaves the window without menus.
    m_impl->menus.reset();
    if (m_menuBar)
        m_impl->menus = std::make_unique<WindowMenus>(*this, *m_impl->frame, *m_menuBar);
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    // A second handler under the same name replaces the first.
    m_menuHandlers[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const std::string& itemName) const { return m_menuHandlers.count(itemName) > 0; }

void Window::UpdateMenuItems()
{
    if (!m_menuBar)
        return;
    forEachItem(*m_menuBar, [this](MenuItem& item) {
        if (item.AutoEnable())
            item.SetEnabled(item.Count() > 0 || HasMenuHandler(item.Name()));
    });
    RaiseEvent(m_className + ".EnableMenuItems", [this] { Event_EnableMenuItems(); });
}

bool Window::ChooseMenuItem(const std::string& itemName)
{
    if (!m_menuBar)
        return false;
    // States are brought up to date first, so an item that EnableMenuItems disabled is refused.
    // Returns the handler's own answer, and false when the item is missing, disabled along its
    // path, or has no handler.
    UpdateMenuItems();
    Ref<MenuItem> item = m_menuBar->Lookup(itemName);
    auto handler = m_menuHandlers.find(itemName);
    if (!item || !enabledAlongPath(*item) || handler == m_menuHandlers.end())
        return false;
    bool handled = false;
    RaiseEvent(m_className + "." + itemName + ".Action", [&] { handled = handler->second(); });
    return handled;
}

void Window::SetTransparencyLevel(int level)
{
    m_transparency = level;
    // Level 0 gives opacity 1.0 and 255 gives 0.0; 128 gives about 0.498. The level is not clamped
    // here.
    m_impl->frame->setWindowOpacity(1.0 - level / 255.0);
}

void* Window::SystemWindowReference() const { return reinterpret_cast<void*>(m_impl->frame->winId()); }
QWidget* Window::Widget() const { return m_impl->frame; }
QWidget* Window::ContentWidget() const { return m_impl->content; }
PaintTarget& Window::Target() const { return *m_impl->target; }

void Window::addControl(Ref<Control> control) { m_controls.push_back(std::move(control)); }

Ref<Control> Window::ControlNamed(const std::string& name) const
{
    // When names repeat, the control created first is found; nullptr when none matches.
    for (const auto& control : m_controls)
        if (control->Name() == name)
            return control;
    return nullptr;
}

void Window::Refresh(bool erase) { RefreshRect(0, 0, m_width, m_height, erase); }

void Window::RefreshRect(int x, int y, int width, int height, bool erase)
{
    const QRect area(x, y, width, height);
    QRegion beyondCanvases(area);
    for (const auto& control : m_controls) {
        auto* canvas = dynamic_cast<Canvas*>(control.get());
        if (!canvas)
            continue;
        // The overlap joins the canvas's pending rectangle as a bounding box, while the canvas's
        // whole bounds leave beyondCanvases. Example: an area of 0,0,100,100 over a canvas at
        // 0,0,100,50 leaves the lower half, so the window paints too; a canvas at 0,0,200,200
        // leaves nothing, and Paint is not raised.
        const QRect bounds(canvas->Left(), canvas->Top(), canvas->Width(), canvas->Height());
        const QRect covered = area & bounds;
        if (covered.isEmpty())
            continue;
        beyondCanvases -= bounds;
        QRect& pending = m_impl->canvasesToRepaint[canvas];
        pending = pending.united(covered);
        if (erase)
            m_impl->canvasesToErase.insert(canvas);
    }
    // An area that canvases cover whole is theirs alone: the window's surface beneath them keeps
    // what its Paint last drew, so it is neither erased nor painted again.
    if (!beyondCanvases.isEmpty()) {
        m_impl->repaintWindow = true;
        // Erasing stays asked for until the run, whatever later requests say.
        m_impl->eraseWindow = m_impl->eraseWindow || erase;
    }
    if (!m_impl->repaintQueued) {
        m_impl->repaintQueued = true;
        QMetaObject::invokeMethod(m_impl->content, [this] { RunPendingRepaints(); }, Qt::QueuedConnection);
    }
}

void Window::RunPendingRepaints()
{
    // Cleared first, so a Refresh made while painting queues a further run.
    m_impl->repaintQueued = false;
    if (m_impl->repaintWindow) {
        m_impl->repaintWindow = false;
        // The flag is reset whether or not it was set; the surface is cleared before Paint draws
        // on it.
        if (std::exchange(m_impl->eraseWindow, false))
            m_impl->target->clear();
        RaiseEvent(m_className + ".Paint", [this] { Event_Paint(*m_impl->graphics); });
        m_impl->target->changed();
    }
    // In creation order, so overlapping canvases keep their stacking.
    for (const auto& control : m_controls) {
        auto* canvas = dynamic_cast<Canvas*>(control.get());
        auto pending = canvas ? m_impl->canvasesToRepaint.find(canvas) : m_impl->canvasesToRepaint.end();
        if (pending != m_impl->canvasesToRepaint.end()) {
            // The pending rectangle, in window coordinates, is moved into the canvas's own.
            // Example: a canvas at 20,30 with 25,40,10,10 pending repaints 5,10,10,10.
            const QRect local = pending->second.translated(-canvas->Left(), -canvas->Top());
            canvas->Repaint(m_impl->canvasesToErase.count(canvas) > 0, local.x(), local.y(), local.width(), local.height());
        }
    }
    // Cleared once every canvas is done, so entries for canvases no longer among the controls are
    // dropped.
    m_impl->canvasesToRepaint.clear();
    m_impl->canvasesToErase.clear();
}
