#include <string>

#include "app/App.h"
#include "app/Preferences.h"
#include "app/Window2.h"
#include "clock/SizeRows.h"
#include "clock/Window1.h"
#include "framework/BinaryStream.h"
#include "framework/Convert.h"
#include "framework/FolderItem.h"
#include "framework/MsgBox.h"
#include "framework/SoundOutput.h"

namespace {
Ref<FolderItem> prefsFile()
{
    Ref<FolderItem> folder = SpecialFolder::Preferences();
    return folder ? folder->Child("HoravelPrefs") : nullptr;
}

Preferences loadPreferences()
{
    Ref<FolderItem> file = prefsFile();
    if (!file || !file->Exists())
        return {};
    // A directory in the file's place, or a file we may not read, cannot be opened.
    Ref<BinaryStream> stream = file->OpenAsBinaryFile(false);
    if (!stream) {
        MsgBox("Unable to read prefs, restoring defaults!");
        return {};
    }
    const Preferences read = ReadPreferences(*stream);
    stream->Close();
    return read;
}

void store(class Window1& window, const Preferences& preferences)
{
    window.percent = preferences.percent;
    window.displayDigital = preferences.displayDigital;
    window.show24hrclock = preferences.show24hrclock;
    window.HasComplexInterface = preferences.HasComplexInterface;
    window.roman = preferences.roman;
}

void startSplash()
{
    auto splash = Window2();
    splash->Show();
    splash->FadeInTimer->SetMode(2);
    splash->Timer1->SetMode(2);
    // The sound output is ready before the clock's first recording.
    StartSoundOutput();
}

void setSizePopUp(class Window1& window)
{
    if (const auto row = SizeRowOfPercent(window.percent))
        window.BevelButton2->SetMenuValue(*row);
    window.BevelButton2->SetCaption("Size: " + Str(window.percent) + "%");
}

// Setting a check box's value raises no event here, so what its handler would keep in step (the
// View item's text, "Show 24hr Clock" enabled only with the digital display, the 12hr/24hr marks)
// is set alongside it.
void setDisplayOptions(class Window1& window)
{
    window.CheckBox3->SetValue(window.displayDigital);
    window.ViewHideDigital()->SetText(window.displayDigital ? "Hide Digital" : "Show Digital");
    window.CheckBox2->SetEnabled(window.displayDigital);
    window.CheckBox2->SetValue(window.show24hrclock);
    window.twentyfourhr()->SetChecked(window.show24hrclock);
    window.twelvehr()->SetChecked(!window.show24hrclock);
}

void setInterface(class Window1& window)
{
    window.InterfaceLess()->SetChecked(window.HasComplexInterface);
    window.InterfaceMore()->SetChecked(!window.HasComplexInterface);
    window.ChangeInterface(window.HasComplexInterface);
}

Preferences fromWindow(const class Window1& window)
{
    return {window.percent, window.displayDigital, window.show24hrclock, window.HasComplexInterface, window.roman};
}
}

void App::ReadPrefs()
{
    auto window = Window1();
    store(*window, loadPreferences());
    window->ResizeWindow(window->percent, window->displayDigital);
    startSplash();
    setSizePopUp(*window);
    setDisplayOptions(*window);
    setInterface(*window);
}

void App::SavePrefs()
{
    Ref<FolderItem> file = prefsFile();
    Ref<BinaryStream> stream = file ? file->CreateBinaryFile("hvqz") : nullptr;
    if (!stream) {
        MsgBox("Unable to write prefs file!");
        return;
    }
    WritePreferences(*stream, fromWindow(*Window1()));
    // The file is put in place only here; when that fails the old file stays whole.
    if (!stream->Close())
        MsgBox("Unable to write prefs file!");
}
