/*
 * Keeps a control's bounds, visibility, enabled state, locks and font in fields and copies each
 * change onto its Qt widget. The widget is parented to the window's content widget and is deleted
 * with the control. Every single-edge setter goes through SetBounds, which clamps the size and
 * then calls the virtual applyGeometry. Every font setter rebuilds the whole font in applyFont.
 * With a null widget, only the fields change.
 */
#include "framework/RectControl.h"

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <algorithm>

#include "framework/Convert.h"
#include "framework/Window.h"

RectControl::RectControl(Window& owner, std::string name, QWidget* widget)
    : Control(owner, std::move(name)), m_widget(widget)
{
    if (m_widget) {
        m_widget->setParent(owner.ContentWidget());
        m_widget->show(); // later controls stack above earlier ones
    }
}

RectControl::~RectControl() { delete m_widget; }

void RectControl::SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
void RectControl::SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
void RectControl::SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
void RectControl::SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }

void RectControl::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    // Negative sizes are stored as 0, so SetWidth(-5) leaves a width of 0 before the widget sees
    // it.
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    applyGeometry();
}

void RectControl::applyGeometry()
{
    if (m_widget)
        m_widget->setGeometry(m_left, m_top, m_width, m_height);
}

void RectControl::SetVisible(bool visible)
{
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void RectControl::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void RectControl::SetLocks(bool, bool, bool right, bool bottom)
{
    // Left and top locks are what a control does anyway; only right and bottom move it.
    m_lockRight = right;
    m_lockBottom = bottom;
}

void RectControl::SetTextFont(const std::string& font)
{
    m_font = font;
    applyFont();
}

void RectControl::SetTextSize(double size)
{
    m_textSize = size;
    applyFont();
}

void RectControl::SetBold(bool bold)
{
    m_bold = bold;
    applyFont();
}

void RectControl::applyFont()
{
    if (!m_widget)
        return;
    // The font starts from the application font on every call, so setting the family back to
    // System or the size back to 0 undoes the earlier change.
    QFont font = QApplication::font();
    if (m_font != "System")
        font.setFamily(QString::fromStdString(m_font));
    // Sizes are the design's pixels, as in Graphics, so small controls keep their text inside them.
    if (m_textSize > 0)
        font.setPixelSize(std::max(1, ToInt32(m_textSize + 0.5)));
    font.setBold(m_bold);
    m_widget->setFont(font);
}
