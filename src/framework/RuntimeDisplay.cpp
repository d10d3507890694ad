#include "framework/RuntimeDisplay.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string noDisplayLine()
{
    const std::string platform = environment("QT_QPA_PLATFORM");
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const bool displayPlatform = platform.empty() || platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
    if (!displayPlatform)
        return "Horavel: cannot start the display platform \"" + platform + "\".\n";
    if (x11.empty() && wayland.empty())
        return "Horavel: no display to show the window on (DISPLAY is not set).\n";
    return "Horavel: cannot open the display \"" + (x11.empty() ? wayland : x11) + "\".\n";
}

// Qt reports a display it cannot open with warnings and then a fatal message that aborts. The warnings
// are held until the application stands, so that a missing display costs the person one line.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine().c_str(), stderr);
        _exit(1); // inside Qt's constructor: nothing to save, nothing safe to tear down
    }
    auto copy = [](const char* text) { return std::string(text ? text : ""); };
    heldMessages().push_back(
        {type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}
}

void CreateApplicationOrExit(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdOrEnd);
    new QApplication(argc, argv); // lives until the process ends, like the windows
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
}
