#pragma once
// Framework-internal: large text drawn from images of its glyphs kept between calls.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

/// Qt keeps images of glyphs up to 64 pixels itself; above that it fills each glyph's outline on every
/// call.
constexpr int kLargeTextPixelSize = 65;

/// Draws the text as QPainter::drawText does, with its baseline at `baseline`, from glyph images made
/// once per font, glyph, sixteenth-of-a-pixel position and colour.
void DrawTextFromGlyphImages(QPainter& painter, const QFont& font, QColor colour, QPointF baseline,
                             const QString& text);
