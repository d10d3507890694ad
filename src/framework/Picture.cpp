/*
 * Wraps a shared PaintTarget together with one Graphics made on that same target, so drawing
 * through Graphics changes the picture's own pixels.
 */
#include "framework/Picture.h"

#include "framework/Graphics.h"
#include "framework/PaintTarget.h"

// The depth is ignored; the pixels are always 32 bits and start white.
Picture::Picture(int width, int height, int /*depth*/)
    : Picture(std::make_shared<PaintTarget>(width, height, QColor(Qt::white)))
{
}

Picture::Picture(std::shared_ptr<PaintTarget> target)
    : m_target(std::move(target)), m_graphics(New<::Graphics>(m_target))
{
}

Picture::~Picture() = default;

int Picture::Width() const
{
    return m_target->width();
}

int Picture::Height() const
{
    return m_target->height();
}

Ref<Graphics> Picture::Graphics()
{
    return m_graphics;
}

Ref<Picture> Picture::Mask()
{
    // The mask is made on first use, all black, at the picture's size at that moment.
    if (!m_mask)
        m_mask = New<Picture>(std::make_shared<PaintTarget>(Width(), Height(), QColor(Qt::black)));
    return m_mask;
}

bool Picture::HasMask() const
{
    return static_cast<bool>(m_mask);
}

PaintTarget& Picture::Target() const
{
    return *m_target;
}

Ref<Picture> NewPicture(int width, int height, int depth)
{
    return New<Picture>(width, height, depth);
}
