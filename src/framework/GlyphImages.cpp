/*
 * Draws large text by laying it out once per font and text, then stamping a cached antialiased
 * image for each glyph. glyphsOf keeps the last kLayoutsKept layouts, most recent first. imageOf
 * keeps up to kGlyphsKept rendered glyphs, keyed by font identity, glyph index,
 * sixteenth-of-a-pixel phase and colour. DrawTextFromGlyphImages splits each glyph's position into
 * a whole pixel and a phase, fetches the image for that phase and draws it at the whole pixel plus
 * the image's offset.
 */
#include "framework/GlyphImages.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "framework/Convert.h"

namespace {
// Each pixel is split into 16 steps in x and in y, so one glyph in one colour can have up to 256
// images.
constexpr int kPhases = 16;
constexpr std::size_t kLayoutsKept = 16;
constexpr std::size_t kGlyphsKept = 1024;

struct PlacedGlyph {
    QRawFont font;
    // String form of the raw font, which the image cache key holds in place of the QRawFont.
    QString fontId;
    quint32 index;
    QPointF position; // from the start of the baseline
};

struct Layout {
    QString fontKey;
    QString text;
    std::vector<PlacedGlyph> glyphs;
};

struct GlyphImage {
    QPoint offset; // of the image's top-left corner from the glyph's whole-pixel position
    QImage image;
};

using GlyphKey = std::tuple<QString, quint32, int, int, QRgb>;

// Family, style, pixel size and weight joined by '|'; two raw fonts alike in all four share cached
// images.
QString fontIdOf(const QRawFont& font)
{
    return font.familyName() + QLatin1Char('|') + font.styleName() + QLatin1Char('|')
           + QString::number(font.pixelSize()) + QLatin1Char('|') + QString::number(font.weight());
}

Layout laidOut(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // One unwrapped line holds the whole text; its glyph positions are measured from the line's
    // top, so the ascent is subtracted below to measure them from the baseline.
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    Layout made{font.key(), text, {}};
    // A text may yield several runs, as when a fallback font supplies some characters, so each
    // glyph keeps its own raw font.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString id = fontIdOf(raw);
        const auto indexes = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            made.glyphs.push_back({raw, id, indexes[i], positions[i] - QPointF(0, line.ascent())});
    }
    return made;
}

// Laid-out texts, the most recent first; a clock's texts change once a second at most.
const std::vector<PlacedGlyph>& glyphsOf(const QFont& font, const QString& text)
{
    static auto& kept = *new std::list<Layout>; // never destroyed: fonts go with the application
    const QString key = font.key();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->text == text && it->fontKey == key) {
            // A hit moves to the front, so the layout dropped at the back is the least recently
            // used.
            kept.splice(kept.begin(), kept, it);
            return kept.front().glyphs;
        }
    }
    kept.push_front(laidOut(font, text));
    if (kept.size() > kLayoutsKept)
        kept.pop_back();
    return kept.front().glyphs;
}

GlyphImage rendered(const PlacedGlyph& glyph, QPointF phase, QColor colour)
{
    QPainterPath path = glyph.font.pathForGlyph(glyph.index);
    path.translate(phase);
    // One spare pixel on each side keeps antialiased edges from being cut by the rounding of the
    // bounds.
    const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    GlyphImage made{bounds.topLeft(), QImage()};
    // A glyph with no outline, such as a space, keeps a null image, which the caller skips.
    if (path.isEmpty())
        return made;
    made.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    made.image.fill(Qt::transparent);
    QPainter p(&made.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-bounds.topLeft());
    p.fillPath(path, colour);
    return made;
}

const GlyphImage& imageOf(const PlacedGlyph& glyph, int phaseX, int phaseY, QColor colour)
{
    static auto& kept = *new std::map<GlyphKey, GlyphImage>;
    GlyphKey key{glyph.fontId, glyph.index, phaseX, phaseY, colour.rgba()};
    auto it = kept.find(key);
    if (it != kept.end())
        return it->second;
    // When full, the whole cache is emptied rather than one entry evicted; the next glyphs drawn
    // refill it.
    if (kept.size() >= kGlyphsKept)
        kept.clear();
    // Example: phaseX 5 shifts the outline right by 5/16 = 0.3125 pixel before it is filled.
    const QPointF phase(static_cast<double>(phaseX) / kPhases, static_cast<double>(phaseY) / kPhases);
    return kept.emplace(std::move(key), rendered(glyph, phase, colour)).first->second;
}

// The whole pixel and the step within it of a coordinate.
std::pair<int, int> split(double v)
{
    // Example: 10.3 gives 165 steps, whole 10, phase 5; -0.3 gives -5 steps, whole -1, phase 11,
    // so the phase always lies in 0 to 15.
    const double steps = std::round(v * kPhases);
    const int whole = ToInt32(std::floor(steps / kPhases));
    return {whole, ToInt32(steps) - whole * kPhases};
}
} // namespace

void DrawTextFromGlyphImages(QPainter& painter, const QFont& font, QColor colour, QPointF baseline,
                             const QString& text)
{
    for (const PlacedGlyph& glyph : glyphsOf(font, text)) {
        const QPointF at = baseline + glyph.position;
        const auto [x, phaseX] = split(at.x());
        const auto [y, phaseY] = split(at.y());
        // The reference is used before the next imageOf call, which may clear the cache.
        const GlyphImage& image = imageOf(glyph, phaseX, phaseY, colour);
        if (!image.image.isNull())
            painter.drawImage(QPoint(x, y) + image.offset, image.image);
    }
}
