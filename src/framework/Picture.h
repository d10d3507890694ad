#pragma once
#include <memory>

#include "framework/Ref.h"

class Graphics;
class PaintTarget;

/// A picture in memory: read from a file or made off screen.
class Picture {
public:
    /// A new picture of w x h pixels, filled white; depth is accepted for compatibility (always 32 bits).
    Picture(int width, int height, int depth = 32);
    explicit Picture(std::shared_ptr<PaintTarget> target);
    ~Picture();

    int Width() const;
    int Height() const;
    /// The picture's drawing surface; the same object on every call.
    Ref<::Graphics> Graphics();
    /// The picture's mask, made on first use: a grey picture of the same size, black where the picture
    /// shows and white where it is hidden. A new mask is all black.
    Ref<Picture> Mask();
    /// True once Mask() has been asked for.
    bool HasMask() const;

    /// The framework's own access to the pixels.
    PaintTarget& Target() const;

private:
    std::shared_ptr<PaintTarget> m_target;
    Ref<::Graphics> m_graphics;
    Ref<Picture> m_mask;
};

/// A new off-screen picture of w x h pixels.
Ref<Picture> NewPicture(int width, int height, int depth = 32);
