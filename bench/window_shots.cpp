// Screenshots of the main window as the screen shows it, for comparing the pixels of two builds
// (bench/compare_window_shots.sh): at 100, 75 and 50 %, with and without the digital display, in
// the time-of-day mode and the quiz, in both interfaces, at a fixed time and after a flash tick.
// usage: window_shots DIR   (the platform is the one QT_QPA_PLATFORM names)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "framework/Controls.h"
#include "framework/Date.h"
#include "framework/Runtime.h"

namespace {

// A clock that never moves, so every shot shows the same time.
Date::Fields Clock() { return {2024, 5, 17, 10, 8, 37}; }

void Settle()
{
    // Ten rounds of events with 20 ms sleeps, about 200 ms, to give the platform time to map the
    // window and paint what the last steps changed.
    for (int i = 0; i < 10; ++i) {
        DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// What the desktop shows of the window's content area.
QImage Shot(class Window1& window)
{
    QWidget* content = window.ContentWidget();
    // grabWindow takes coordinates inside the window named by winId, so the content's offset
    // within its top-level window is found first.
    const QPoint at = content->mapTo(content->window(), QPoint(0, 0));
    QScreen* screen = content->window()->screen();
    // Converted to one format so the images of two builds compare pixel for pixel, whatever format
    // the grab returns.
    return screen->grabWindow(content->window()->winId(), at.x(), at.y(), content->width(), content->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
    auto app = New<class App>();
    app->SetMenuBar(MenuBar1());
    RegisterAppObject(app);
    Date::SetClockSource(Clock);
    // The directory is made with its parents; a failure here only shows when the first save fails.
    QDir().mkpath(dir);

    auto window = Window1();
    // Both timers are stopped, so only the Fire calls below move the clock and the flash.
    window->Timer1->SetMode(0);
    window->Timer3->SetMode(0);
    window->TellTheTimeFlashing = true;
    window->NewTimeFlashing = true;
    window->SpeakTimeFlashing = true;
    // Two interfaces, two modes, three sizes and two displays give 24 shots, each set up from
    // scratch.
    for (const bool lessComplex : {false, true}) {
        for (const bool clock : {true, false}) {
            for (const int percent : {100, 75, 50}) {
                for (const bool digital : {true, false}) {
                    window->HasComplexInterface = lessComplex;
                    window->ChangeInterface(lessComplex);
                    window->IsClock = clock;
                    window->hour = "3";
                    window->minute = "25";
                    window->percent = percent;
                    window->displayDigital = digital;
                    window->ResizeWindow(percent, digital);
                    window->Refresh();
                    // Cleared before the ticks, so each shot's flash tick starts from the same
                    // state.
                    window->flash = false;
                    Settle();
                    // A tick, a flash tick and a second tick, each followed by settling, so every
                    // repaint has landed before the grab.
                    window->Timer1->Fire();
                    window->Timer3->Fire();
                    Settle();
                    window->Timer1->Fire();
                    Settle();
                    // For example, "DIR/75-quiz-digital-less.png" for 75 %, the quiz, the digital
                    // display and lessComplex true.
                    const QString name = QStringLiteral("%1/%2-%3-%4-%5.png")
                                             .arg(dir, QString::number(percent),
                                                  clock ? QStringLiteral("timeofday") : QStringLiteral("quiz"),
                                                  digital ? QStringLiteral("digital") : QStringLiteral("nodigital"),
                                                  lessComplex ? QStringLiteral("less") : QStringLiteral("more"));
                    // The first file that cannot be written ends the run with status 1, and the
                    // remaining shots are not taken.
                    if (!Shot(*window).save(name)) {
                        std::fprintf(stderr, "could not write %s\n", name.toLocal8Bit().constData());
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}
