// drawpictures OUTPUT.jpg...
// Draws each of the program's pictures named on the command line; the file name picks the drawing.
// Runs headless: without a display it uses Qt's offscreen platform, which still gives fontconfig fonts.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Quality passed to QImageWriter for every picture, on its 0 to 100 scale.
constexpr int kJpegQuality = 95;

// Clock angles count clockwise from twelve o'clock, in degrees, as on the dial.
QPointF Polar(QPointF centre, double radius, double clockDegrees)
{
    const double a = qDegreesToRadians(clockDegrees);
    // Sine gives x and minus cosine gives y because screen y grows downward: 0 degrees points up
    // and 90 to the right, so Polar(c, r, 90) is (c.x + r, c.y).
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QFont Font(const QString& family, double pixels, bool bold = true)
{
    QFont font(family);
    // Sizes are set in pixels, not points, so text scales with the picture rather than with the
    // screen's resolution; a fractional size is rounded first.
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

// Writes text centred on a point, by its ink rather than its advance, so numerals sit evenly on the dial.
void DrawCentredText(QPainter& p, const QString& text, QPointF centre)
{
    const QRectF ink = QFontMetricsF(p.font()).tightBoundingRect(text);
    // drawText takes the baseline start, which the ink rectangle is measured from, so shifting by
    // the ink's centre puts the visible middle of the glyphs on centre.
    p.drawText(centre - ink.center(), text);
}

// A fixed sequence, so the pictures come out the same on every build.
class Sequence {
public:
    double Next()
    {
        // A 64-bit linear congruential step; unsigned overflow wraps modulo 2^64, which the update
        // relies on.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits fill a double's mantissa exactly, giving a value in [0, 1) that never
        // reaches 1.
        return double(m_state >> 11) / double(1ULL << 53);
    }
    // With Next() at 0.25, Between(20, 40) gives 25.
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    // Each Sequence starts from this state, so every picture that makes its own gets the same
    // values in the same order.
    unsigned long long m_state = 20240601;
};

QPainterPath Cog(QPointF centre, double outer, int teeth)
{
    // Teeth stand on a root circle at 0.8 of the outer radius.
    const double root = outer * 0.8;
    const double step = 360.0 / teeth;
    // Starts at the first tooth's first corner, so the first lineTo adds no visible segment.
    QPainterPath path(Polar(centre, root, 0));
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        // Each tooth spans one step: it leaves the root at 0.2 of the step, runs along the tip
        // from 0.32 to 0.68 and returns at 0.8; 12 teeth give a 30 degree step with tips from
        // about 9.6 to 20.4 degrees.
        const QPointF corners[] = {Polar(centre, root, a), Polar(centre, root, a + 0.2 * step),
                                   Polar(centre, outer, a + 0.32 * step), Polar(centre, outer, a + 0.68 * step),
                                   Polar(centre, root, a + 0.8 * step)};
        for (const QPointF& corner : corners)
            path.lineTo(corner);
    }
    path.closeSubpath();
    // With odd-even filling the hub circle inside the wheel is left as a hole.
    path.addEllipse(centre, outer * 0.28, outer * 0.28);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Colours and font of one alarm clock design; roman switches the numerals to Roman ones at a
// smaller size.
struct ClockStyle {
    QColor rim;
    QColor bells;
    QColor numerals;
    QString family;
    bool roman;
};

// The program draws the hands from the centre, 0.13 to 0.21 of the picture long: the numerals stay
// inside 0.196 and the minute marks run from 0.203 to 0.224 so the longest hand reaches them.
void DrawAlarmClock(QPainter& p, double size, const ClockStyle& style)
{
    const QPointF c(size / 2, size / 2);
    // Every length is given for a 750-pixel picture and scaled by s, so the same drawing fits any
    // size.
    const double s = size / 750.0;
    const double faceRadius = 182 * s;
    const double rimRadius = 216 * s;
    const QColor outline = style.rim.darker(160);

    // Feet, behind the case.
    for (double angle : {145.0, 215.0}) {
        // The feet point down-left and down-right and are drawn first so the case covers their
        // inner ends.
        p.setPen(QPen(style.bells.darker(130), 24 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Polar(c, 200 * s, angle), Polar(c, 262 * s, angle));
        const QPointF toe = Polar(c, 270 * s, angle);
        p.setPen(QPen(outline, 4 * s));
        p.setBrush(style.bells.darker(115));
        p.drawEllipse(toe, 34 * s, 15 * s);
    }

    // Striker and bells, their lips tucked behind the rim.
    p.setPen(QPen(outline, 12 * s, Qt::SolidLine, Qt::RoundCap));
    // The striker runs from just inside the rim up to the hammer ball drawn at 262.
    p.drawLine(Polar(c, rimRadius - 4 * s, 0), Polar(c, 252 * s, 0));
    p.setPen(QPen(outline, 4 * s));
    p.setBrush(style.bells);
    p.drawEllipse(Polar(c, 262 * s, 0), 15 * s, 15 * s);
    // Bells sit at minus and plus 40 degrees, each drawn in a frame rotated to face outward from
    // the centre.
    for (double angle : {-40.0, 40.0}) {
        p.save();
        p.translate(Polar(c, 226 * s, angle));
        p.rotate(angle);
        // The gradient runs across the bell in its rotated frame, so the light side turns with
        // each bell.
        QLinearGradient shine(-62 * s, 0, 62 * s, 0);
        shine.setColorAt(0, style.bells.lighter(135));
        shine.setColorAt(0.6, style.bells);
        shine.setColorAt(1, style.bells.darker(120));
        p.setBrush(shine);
        // The knob is drawn before the dome so the dome covers its lower half.
        p.drawEllipse(QPointF(0, -66 * s), 12 * s, 12 * s);
        QPainterPath dome;
        dome.moveTo(-62 * s, 6 * s);
        dome.cubicTo(-62 * s, -74 * s, 62 * s, -74 * s, 62 * s, 6 * s);
        dome.closeSubpath();
        p.drawPath(dome);
        p.drawRoundedRect(QRectF(-70 * s, 0, 140 * s, 16 * s), 8 * s, 8 * s);
        p.restore();
    }

    // The case: a coloured rim with a soft shine, then the white face.
    QRadialGradient rimShade(c - QPointF(70 * s, 80 * s), rimRadius * 1.4);
    rimShade.setColorAt(0, style.rim.lighter(140));
    rimShade.setColorAt(0.55, style.rim);
    rimShade.setColorAt(1, style.rim.darker(125));
    p.setPen(QPen(outline, 5 * s));
    p.setBrush(rimShade);
    p.drawEllipse(c, rimRadius, rimRadius);
    p.setPen(QPen(QColor(255, 255, 255, 110), 9 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The glint arc lies midway between the face and the outer rim.
    const double glint = (faceRadius + rimRadius) / 2 + 2 * s;
    // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from three o'clock,
    // so this arc spans 110 to 155 degrees, on the upper left.
    p.drawArc(QRectF(c.x() - glint, c.y() - glint, 2 * glint, 2 * glint), 110 * 16, 45 * 16);
    p.setPen(QPen(style.rim.darker(135), 5 * s));
    p.setBrush(Qt::white);
    p.drawEllipse(c, faceRadius, faceRadius);

    // Sixty marks 6 degrees apart; every fifth is an hour mark, thicker and coloured, from 152 to
    // 168 against 157 to 166 for the others.
    for (int i = 0; i < 60; ++i) {
        const bool hour = i % 5 == 0;
        p.setPen(QPen(hour ? style.rim.darker(110) : QColor(0x6b, 0x7a, 0x90), (hour ? 6.0 : 2.5) * s,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Polar(c, (hour ? 152 : 157) * s, i * 6), Polar(c, (hour ? 168 : 166) * s, i * 6));
    }

    static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    // Roman numerals are wider, so they get 29 units against 34.
    p.setFont(Font(style.family, (style.roman ? 29 : 34) * s));
    p.setPen(style.numerals);
    const QFontMetricsF metrics(p.font());
    for (int n = 1; n <= 12; ++n) {
        const QString text = style.roman ? QString::fromLatin1(kRoman[n - 1]) : QString::number(n);
        const QRectF ink = metrics.tightBoundingRect(text);
        const double angle = n * 30.0;
        const double a = qDegreesToRadians(angle);
        // Wide numerals move in so every one keeps the same gap to the marks.
        const double reach = std::abs(std::sin(a)) * ink.width() / 2 + std::abs(std::cos(a)) * ink.height() / 2;
        // The ink's outer edge stays at 146 units from the centre, and no centre goes beyond 142,
        // so narrow numerals do not drift outward.
        DrawCentredText(p, text, Polar(c, std::min(142 * s, 146 * s - reach), angle));
    }
}

void AlarmClock(QPainter& p, QSize size)
{
    // Only the width is passed as the size, so the drawing assumes a square picture.
    DrawAlarmClock(p, size.width(),
                   {QColor(0xe8, 0x41, 0x3b), QColor(0xff, 0xc9, 0x3c), QColor(0x1d, 0x35, 0x57),
                    QStringLiteral("Liberation Sans"), false});
}

void AlarmClockRoman(QPainter& p, QSize size)
{
    DrawAlarmClock(p, size.width(),
                   {QColor(0x2f, 0x80, 0xed), QColor(0xff, 0x9f, 0x43), QColor(0x1d, 0x35, 0x57),
                    QStringLiteral("Liberation Serif"), true});
}

// The program writes the time in black, 72-point Times on a baseline at (135, 325), and AM/PM at
// (98, 355): the panel behind both stays plain and light.
void DigitalDisplay(QPainter& p, QSize size)
{
    const double w = size.width();
    const double h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xbf, 0xe6, 0xff));
    sky.setColorAt(1, QColor(0xf2, 0xfa, 0xff));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // A fresh Sequence, so the confetti lands in the same places on every run.
    Sequence random;
    p.setPen(Qt::NoPen);
    const QColor confetti[] = {QColor(0xff, 0xc9, 0x3c, 120), QColor(0xe8, 0x41, 0x3b, 90),
                               QColor(0x27, 0xae, 0x60, 90), QColor(0x9b, 0x59, 0xb6, 90)};
    // Position and radius are drawn for every dot, skipped ones too, so later dots keep their
    // places whichever are skipped.
    for (int i = 0; i < 34; ++i) {
        const QPointF at(random.Between(20, w - 20), random.Between(20, h - 20));
        const double r = random.Between(5, 14);
        const QColor& colour = confetti[i % 4];
        // Dots between y 120 and 560 are skipped, leaving the band behind the body clear.
        if (at.y() > 120 && at.y() < 560)
            continue;
        p.setBrush(colour);
        p.drawEllipse(at, r, r);
    }

    // The body, its feet and buttons.
    const QColor body(0xff, 0x9f, 0x43);
    const QColor outline = body.darker(170);
    p.setPen(QPen(outline, 5));
    p.setBrush(body.darker(115));
    // The feet are drawn before the body so it covers their tops.
    p.drawRoundedRect(QRectF(110, 500, 70, 50), 18, 18);
    p.drawRoundedRect(QRectF(w - 180, 500, 70, 50), 18, 18);
    QLinearGradient bodyShade(0, 150, 0, 520);
    bodyShade.setColorAt(0, body.lighter(125));
    bodyShade.setColorAt(1, body);
    p.setBrush(bodyShade);
    p.drawRoundedRect(QRectF(40, 160, w - 80, 360), 46, 46);
    const QColor buttons[] = {QColor(0xe8, 0x41, 0x3b), QColor(0x27, 0xae, 0x60), QColor(0x2f, 0x80, 0xed)};
    // Three buttons 90 pixels apart, centred on the width, each with a translucent highlight up
    // and left of its centre.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(buttons[i]);
        p.drawEllipse(QPointF(w / 2 - 90 + i * 90, 450), 22, 22);
        p.setBrush(QColor(255, 255, 255, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(w / 2 - 96 + i * 90, 443), 7, 7);
        // The highlight has no outline, so the pen is put back for the next button.
        p.setPen(QPen(outline, 5));
    }

    // The screen.
    p.setPen(QPen(outline, 4));
    p.setBrush(QColor(0x3d, 0x4a, 0x5c));
    // A dark bezel, then the light screen inset 14 pixels on every side of it.
    p.drawRoundedRect(QRectF(66, 206, w - 132, 196), 28, 28);
    p.setPen(QPen(QColor(0xc8, 0xd6, 0xc0), 2));
    p.setBrush(QColor(0xf6, 0xfc, 0xef));
    p.drawRoundedRect(QRectF(80, 220, w - 160, 168), 20, 20);
}

void Backdrop(QPainter& p, QSize size)
{
    const double w = size.width();
    const double h = size.height();
    QLinearGradient wash(0, 0, w, h);
    wash.setColorAt(0, QColor(0xe3, 0xf2, 0xff));
    wash.setColorAt(1, QColor(0xf1, 0xea, 0xff));
    p.fillRect(QRectF(0, 0, w, h), wash);

    Sequence random;
    p.setPen(Qt::NoPen);
    // Twenty-six soft white spots whose alpha falls to zero at their edge, placed and sized from
    // the fixed sequence.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(random.Between(0, w), random.Between(0, h));
        const double r = random.Between(12, 48);
        QRadialGradient glow(at, r);
        glow.setColorAt(0, QColor(255, 255, 255, 130));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(at, r, r);
    }
}

void CogStrip(QPainter& p, QSize size)
{
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0xf4, 0xf7, 0xfb));
    struct Wheel {
        double x, y, radius;
        int teeth;
    };
    // Several wheels run past the strip's edges, where the painter clips them.
    static const Wheel kWheels[] = {{28, 62, 36, 12}, {82, 18, 24, 9},   {140, 58, 32, 11}, {205, 22, 26, 9},
                                    {262, 64, 38, 13}, {325, 16, 22, 8}, {378, 56, 30, 10}, {440, 20, 27, 9},
                                    {500, 62, 36, 12}, {548, 10, 20, 8}};
    p.setPen(QPen(QColor(0xc9, 0xd3, 0xdf), 1.5));
    p.setBrush(QColor(0xe1, 0xe8, 0xf0));
    for (const Wheel& wheel : kWheels)
        p.drawPath(Cog(QPointF(wheel.x, wheel.y), wheel.radius, wheel.teeth));
}

// The small dial and its mask share one outline, so the mask cuts exactly round the rim.
constexpr double kSmallDialRadius = 62.5;

void SmallDial(QPainter& p, QSize size)
{
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const QColor rim(0xe8, 0x41, 0x3b);
    QRadialGradient shade(c - QPointF(20, 22), kSmallDialRadius * 1.4);
    shade.setColorAt(0, rim.lighter(140));
    shade.setColorAt(1, rim.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, kSmallDialRadius, kSmallDialRadius);
    p.setBrush(Qt::white);
    // A white face of radius 53 leaves a 9.5-pixel coloured rim.
    p.drawEllipse(c, 53, 53);
    for (int i = 0; i < 12; ++i) {
        // The marks at 12, 3, 6 and 9 are rim-coloured and thicker.
        const bool quarter = i % 3 == 0;
        p.setPen(QPen(quarter ? rim : QColor(0x6b, 0x7a, 0x90), quarter ? 3 : 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Polar(c, 45, i * 30), Polar(c, 50, i * 30));
    }
    p.setPen(QColor(0x1d, 0x35, 0x57));
    p.setFont(Font(QStringLiteral("Liberation Sans"), 12));
    for (int n = 1; n <= 12; ++n)
        DrawCentredText(p, QString::number(n), Polar(c, n >= 10 ? 34.5 : 36.5, n * 30));
}

void SmallDialMask(QPainter& p, QSize size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), kSmallDialRadius, kSmallDialRadius);
}

// Menu icons for the window sizes: a window drawn at that fraction of the tile.
void SizeIcon(QPainter& p, QSize size, double fraction)
{
    const double side = size.width() * fraction;
    // Antialiasing is off so the 16-pixel icon keeps crisp single-pixel edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0xa0, 0xac, 0xbc));
    p.setBrush(Qt::NoBrush);
    // Without antialiasing a 1-pixel pen draws one pixel beyond the given width and height, hence
    // the minus one.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setPen(QColor(0x1d, 0x35, 0x57));
    p.setBrush(QColor(0x2f, 0x80, 0xed));
    // For fraction 0.5 on a 16-pixel tile, side is 8 and the window covers pixels 0 to 7.
    p.drawRect(QRectF(0, 0, side - 1, side - 1));
    // A 2-pixel dark bar inside the top edge, as a title bar.
    p.fillRect(QRectF(1, 1, side - 2, 2), QColor(0x1d, 0x35, 0x57));
}

void Half(QPainter& p, QSize size) { SizeIcon(p, size, 0.5); }
void ThreeQuarters(QPainter& p, QSize size) { SizeIcon(p, size, 0.75); }
void Whole(QPainter& p, QSize size) { SizeIcon(p, size, 1.0); }

// Ties an output file name to the image size and the function that draws it.
struct PictureKind {
    const char* name;
    QSize size;
    void (*draw)(QPainter&, QSize);
};

// Names are compared exactly, case included, with the output path's file name.
const PictureKind kPictures[] = {
    {"alarmclock.jpg", {750, 750}, AlarmClock},
    {"alarmclock2.jpg", {750, 750}, AlarmClockRoman},
    {"Digi.jpg", {650, 750}, DigitalDisplay},
    {"backimage.jpg", {435, 430}, Backdrop},
    {"cogsbg.jpg", {540, 85}, CogStrip},
    {"alarmclock128.jpg", {128, 128}, SmallDial},
    {"alarmclock128mask.jpg", {128, 128}, SmallDialMask},
    {"50pc16px.jpg", {16, 16}, Half},
    {"75pc16px.jpg", {16, 16}, ThreeQuarters},
    {"100pc16px.jpg", {16, 16}, Whole},
};

bool Draw(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    for (const PictureKind& kind : kPictures) {
        if (name != QLatin1String(kind.name))
            continue;
        // RGB32 has no alpha, so the white fill shows wherever a drawing leaves pixels untouched.
        QImage image(kind.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter ends with this scope, before the image is saved, so every stroke is in
            // the image.
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            kind.draw(painter, kind.size);
        }
        // Creates the output folder and any missing parents.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written beside the target and moved in place, so a failed run leaves no half picture.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(kJpegQuality);
        // commit replaces the target only after a successful write; a QSaveFile dropped without
        // commit discards its temporary file.
        return writer.write(image) && file.commit();
    }
    // Reached only when no entry of kPictures matches the file name.
    std::fprintf(stderr, "drawpictures: no drawing is called %s\n", qPrintable(name));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A platform already chosen is kept; only an unset or empty one becomes offscreen, before
    // QGuiApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Builds often run outside a login session; without a runtime folder Qt warns on every picture.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The folder lives until main returns, so its path stays valid while Qt uses it.
        runtime = std::make_unique<QTemporaryDir>();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QGuiApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT.jpg...\n");
        return 2;
    }
    for (const QString& path : paths) {
        // Stops at the first picture that fails, with status 1; pictures written before it stay in
        // place.
        if (!Draw(path)) {
            std::fprintf(stderr, "drawpictures: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
