#include "framework/PixelPool.h"

#include <deque>

namespace {
// The clock tick makes and drops two large pictures four times a second; fresh memory for each would
// cost page faults on every tick.
constexpr std::size_t kKept = 8;

std::deque<QImage>& pool()
{
    // Never destroyed: pictures may still be released while the program's statics go.
    static auto* kept = new std::deque<QImage>;
    return *kept;
}
}

QImage TakePooledPixels(int width, int height, QImage::Format format)
{
    auto& kept = pool();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->width() == width && it->height() == height && it->format() == format) {
            QImage pixels = std::move(*it);
            kept.erase(it);
            return pixels;
        }
    }
    return QImage(width, height, format);
}

void ReturnPooledPixels(QImage&& pixels)
{
    if (pixels.isNull() || !pixels.isDetached())
        return;
    auto& kept = pool();
    if (kept.size() == kKept)
        kept.pop_front();
    kept.push_back(std::move(pixels));
}
