#include "app/App.h"
#include "clock/Window1.h"
#include "framework/Convert.h"
#include "framework/Random.h"
#include "lesson/Silence.h"

namespace {
// Takes the number at a random position below the list's upper bound and removes it. The entry 144
// stays last and is never dealt. False when only that entry (or nothing) is left.
bool dealRow(std::vector<std::int32_t>& rows, std::int32_t& row)
{
    const auto upperBound = static_cast<std::int32_t>(rows.size()) - 1;
    if (upperBound <= 0)
        return false;
    const std::int32_t position = ToInt32(Rnd() * upperBound);
    row = rows[position];
    rows.erase(rows.begin() + position);
    return true;
}

void showHalfDay(class Window1& w, std::int32_t row)
{
    const auto& time = w.HoursMinutes[row];
    if (w.alternate) {
        w.hour = Str(Val(time[0]) + 12.0);
        w.MoviePlayer1->SetMovie(w.TimeMovie[row + 144]);
    } else {
        w.hour = time[0];
        w.MoviePlayer1->SetMovie(w.TimeMovie[row]);
    }
    w.minute = time[1];
    w.alternate = !w.alternate;
}

void newTime(class Window1& w, PushButton& pressed)
{
    w.NewTimeFlashing = false;
    w.SpeakTimeFlashing = true;
    Silence(*w.PTNWBPlayer);
    w.QuestionPlayer->SetMovie(w.QuestionArray[ToInt32(Rnd() * 5.0)]);
    if (!dealRow(w.numArray, w.count)) {
        // The list has run out: the pushed run deals from the full list, and this one ends.
        App()->PopulateArray();
        pressed.Push();
        return;
    }
    showHalfDay(w, w.count);
    w.SpeakTheTimeButton->SetEnabled(true);
    w.NewTimeButtonSmall->SetEnabled(false);
    w.NewTimeButtonLarge->SetEnabled(false);
    w.MoviePlayer1Playing = false;
    w.QuestionPlayer->Play();
}
}

void Window1::NewTimeButtonSmall_Action() { newTime(*this, *NewTimeButtonSmall); }

void Window1::NewTimeButtonLarge_Action() { newTime(*this, *NewTimeButtonLarge); }

bool Window1::TimeNewTime_Action()
{
    NewTimeButtonSmall->Push();
    return true;
}
