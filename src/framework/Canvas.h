#pragma once
#include <functional>
#include <memory>

#include "framework/RectControl.h"
#include "framework/Ref.h"

class Graphics;
class PaintTarget;
class Picture;

/// A transparent drawing surface; mouse clicks pass through it to the controls below.
class Canvas : public RectControl {
public:
    Canvas(Window& owner, std::string name);
    ~Canvas() override;

    /// Draws on the canvas directly; what is drawn shows once the handler returns.
    Ref<::Graphics> Graphics();
    Ref<Picture> Backdrop() const { return m_backdrop; }
    void SetBackdrop(Ref<Picture> picture);
    /// True when the backdrop is opaque and covers the whole canvas.
    bool BackdropCovers() const;

    /// Erases the area (canvas coordinates) to transparent, so the backdrop shows there, and raises
    /// Paint; the window calls it for the part of a refreshed area that the canvas covers.
    void Repaint(bool erase, int x, int y, int width, int height);

    std::function<void(::Graphics&)> OnPaint;

    PaintTarget& Target() const { return *m_target; }

protected:
    void applyGeometry() override;

private:
    void show();

    std::shared_ptr<PaintTarget> m_target;
    Ref<::Graphics> m_graphics;
    Ref<Picture> m_backdrop;
    bool m_showHeld = false; ///< while a repaint runs: it shows its result once, if the pixels changed
};
