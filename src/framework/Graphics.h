#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/Ref.h"

class Graphics;
class PaintTarget;
class Picture;

/// One drawing call as a test sees it: where it went, what it was, and the state it drew with.
struct GraphicsCall {
    const Graphics* graphics;
    std::string name;       ///< "DrawLine", "FillOval", "DrawString", "DrawPicture", ...
    std::vector<int> args;  ///< its numbers, in the order of the call
    std::string text;       ///< DrawString's text
    const Picture* picture; ///< DrawPicture's picture
    Color foreColor;
    int penWidth, penHeight;
    std::string textFont;
    double textSize;
};

/// Draws on a picture, a canvas, a window or the dock tile. Sizes and positions are in pixels.
class Graphics {
public:
    explicit Graphics(std::shared_ptr<PaintTarget> target);
    ~Graphics();

    int Width() const;
    int Height() const;

    Color ForeColor() const { return m_foreColor; }
    void SetForeColor(Color c) { m_foreColor = c; }
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int w) { m_penWidth = w; }
    int PenHeight() const { return m_penHeight; }
    void SetPenHeight(int h) { m_penHeight = h; }
    const std::string& TextFont() const { return m_textFont; }
    void SetTextFont(const std::string& font) { m_textFont = font; }
    /// Text size in pixels; 0 is the desktop's default size.
    double TextSize() const { return m_textSize; }
    void SetTextSize(double size) { m_textSize = size; }
    bool Bold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }

    /// A line with a square pen as wide as the larger of PenWidth and PenHeight, centred on it.
    void DrawLine(int x1, int y1, int x2, int y2);
    void FillOval(int x, int y, int width, int height);
    void FillRect(int x, int y, int width, int height);
    void DrawRect(int x, int y, int width, int height);
    void DrawRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight);
    /// Makes the area fully transparent (or white where the surface has no transparency).
    void ClearRect(int x, int y, int width, int height);
    /// Text in ForeColor; y is the baseline.
    void DrawString(const std::string& text, int x, int y);
    int StringWidth(const std::string& text) const;
    /// The picture at its natural size with its top-left corner at (x, y); a mask, if any, applies.
    void DrawPicture(const Ref<Picture>& picture, int x, int y);
    /// The source area (sx, sy, sw, sh) of the picture scaled smoothly into (x, y, w, h).
    void DrawPicture(const Ref<Picture>& picture, int x, int y, int width, int height,
                     int sx, int sy, int sw, int sh);

    /// Tests: every drawing call on any Graphics is handed to the recorder before it draws; an empty
    /// function stops the recording.
    static void SetRecorder(std::function<void(const GraphicsCall&)> recorder);

private:
    void record(const char* name, std::initializer_list<int> args, const std::string& text = {},
                const Picture* picture = nullptr) const;
    void roundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight);

    std::shared_ptr<PaintTarget> m_target;
    Color m_foreColor;
    int m_penWidth = 1;
    int m_penHeight = 1;
    std::string m_textFont = "System";
    double m_textSize = 0;
    bool m_bold = false;
};
