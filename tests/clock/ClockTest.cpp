/*
 * Provides the clock fixture's helpers. SetUp installs a graphics recorder that turns each drawing
 * call into one text line, tagged with the Graphics it targeted and, for picture draws, with the
 * picture's own Graphics. A test opens the window, fixes the time, calls Tick, then asks which
 * lines went into a target or which picture was copied into it. Pictures from the named assets
 * appear by name, and any other picture appears as "buffer".
 */
#include "ClockTest.h"

#include <cstdio>
#include <map>

#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Date.h"
#include "framework/DockItem.h"
#include "framework/Picture.h"
#include "media/Assets.h"

namespace {

std::string colour(Color c)
{
    char text[8];
    // The colour is formatted as six hex digits, so 0xff0000 becomes "#ff0000". Eight bytes hold
    // the '#', the digits and the terminator.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c.rgb));
    return text;
}

// A line is built as the call name, then the picture name or text, the arguments, the pen size for
// lines, the font for strings, and the colour except for pictures. For example: "DrawLine 1 2 3 4
// pen 1x1 #000000".
std::string describe(const GraphicsCall& call, const std::map<const Picture*, std::string>& names)
{
    std::string line = call.name;
    if (call.name == "DrawPicture") {
        const auto it = names.find(call.picture);
        line += " " + (it == names.end() ? std::string("buffer") : it->second);
    }
    if (call.name == "DrawString")
        line += " " + call.text;
    for (int v : call.args)
        line += " " + std::to_string(v);
    if (call.name == "DrawLine")
        line += " pen " + std::to_string(call.penWidth) + "x" + std::to_string(call.penHeight);
    if (call.name == "DrawString")
        line += " " + call.textFont + " " + std::to_string(static_cast<int>(call.textSize));
    if (call.name != "DrawPicture")
        line += " " + colour(call.foreColor);
    return line;
}

} // namespace

void ClockTest::SetUp()
{
    ProgramFixture::SetUp();
    CreateApp();
    Graphics::SetRecorder([this](const GraphicsCall& call) {
        const Graphics* pictureGraphics =
            call.picture ? const_cast<Picture*>(call.picture)->Graphics().get() : nullptr;
        recorded.push_back({call.graphics, describe(call, m_pictureNames), pictureGraphics});
    });
}

void ClockTest::TearDown()
{
    // The recorder captures this, so it is removed before the fixture goes away.
    Graphics::SetRecorder(nullptr);
    Date::SetClockSource(nullptr);
    window.Reset();
    ProgramFixture::TearDown();
}

void ClockTest::OpenWindow()
{
    window = Window1();
    const struct {
        const char* name;
        Ref<Picture> (*accessor)();
    } assets[] = {{"alarmclock", alarmclock},
                  {"alarmclock2", alarmclock2},
                  {"Digi", Digi},
                  {"alarmclock128", alarmclock128},
                  {"alarmclock128mask", alarmclock128mask}};
    // An accessor may return nil. Names are keyed by picture address to match call.picture.
    for (const auto& a : assets)
        if (Ref<Picture> picture = a.accessor())
            m_pictureNames[picture.get()] = a.name;
}

void ClockTest::SetTime(int hour, int minute, int second)
{
    // Each read of the clock returns the same fields, so time does not advance between ticks.
    Date::SetClockSource([=] { return Date::Fields{2024, 3, 9, hour, minute, second}; });
}

void ClockTest::UseSize(int percent)
{
    window->ResizeWindow(percent, true);
}

void ClockTest::Tick()
{
    // Clearing first means the recorded lines belong to this tick alone.
    recorded.clear();
    window->Timer1->Fire();
}

std::vector<std::string> ClockTest::DrawnInto(const Graphics* graphics) const
{
    std::vector<std::string> lines;
    for (const Recorded& r : recorded)
        if (r.target == graphics)
            lines.push_back(r.line);
    return lines;
}

// Returns the Graphics of the first picture drawn into target, or null if none was.
const Graphics* ClockTest::CopiedInto(const Graphics* target) const
{
    for (const Recorded& r : recorded)
        if (r.target == target && r.pictureGraphics)
            return r.pictureGraphics;
    return nullptr;
}

// Returns the dock icon's Graphics so that tests can compare it with recorded targets.
const Graphics* DockGraphics()
{
    return App()->DockItem().IconPicture()->Graphics().get();
}
