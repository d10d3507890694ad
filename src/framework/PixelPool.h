#pragma once
// Framework-internal: pixels kept for reuse by later pictures of the same size.
#include <QImage>

/// Pixels of the size and format, taken from a picture that has gone when one is kept; their content
/// is whatever was last drawn.
QImage TakePooledPixels(int width, int height, QImage::Format format);
/// Keeps pixels that no one else holds for a later picture; only a few are kept, the oldest go first.
void ReturnPooledPixels(QImage&& pixels);
