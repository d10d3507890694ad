#pragma once
#include <string>

#include "framework/Control.h"

class QWidget;

/// A control with a place on its window. Coordinates are window coordinates.
class RectControl : public Control {
public:
    RectControl(Window& owner, std::string name, QWidget* widget);
    ~RectControl() override;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// LockRight/LockBottom keep the distance to the window's right/bottom edge when it changes size.
    void SetLocks(bool left, bool top, bool right, bool bottom);
    bool LockRight() const { return m_lockRight; }
    bool LockBottom() const { return m_lockBottom; }
    /// The group box that contains this control; it moves with it.
    void SetParentControl(RectControl* parent) { m_parent = parent; }
    RectControl* ParentControl() const { return m_parent; }

    void SetTextFont(const std::string& font);
    void SetTextSize(double size);
    void SetBold(bool bold);

    QWidget* Widget() const { return m_widget; }

protected:
    virtual void applyGeometry();
    void applyFont();

private:
    QWidget* m_widget;
    RectControl* m_parent = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true, m_enabled = true;
    bool m_lockRight = false, m_lockBottom = false;
    std::string m_font = "System";
    double m_textSize = 0;
    bool m_bold = false;
};
