#include "clock/Window1.h"
#include "lesson/Silence.h"

namespace {
void speakTheTime(class Window1& w)
{
    // Set before the stops, so a question cut short plays no prompt to press Speak The Time.
    w.MoviePlayer1Playing = true;
    Silence(*w.QuestionPlayer);
    Silence(*w.PTSTTBplayer);
    w.MoviePlayer1->Play();
}
}

void Window1::SpeakTheTimeButton_Action() { speakTheTime(*this); }

void Window1::SpeakTheTimeButtonLarge_Action() { speakTheTime(*this); }

bool Window1::TimeSpeakTheTime_Action()
{
    SpeakTheTimeButton->Push();
    return true;
}

void Window1::QuestionPlayer_Stop()
{
    SpeakTimeFlashing = true;
    if (!MoviePlayer1Playing)
        PTSTTBplayer->Play();
}

void Window1::MoviePlayer1_Stop()
{
    // In the time of day the New Time buttons stay disabled: a question asked there would be about a
    // clock that does not show its time.
    if (!IsClock) {
        NewTimeButtonSmall->SetEnabled(true);
        NewTimeButtonLarge->SetEnabled(true);
    }
    NewTimeFlashing = true;
    PTNWBPlayer->Play();
}

void Window1::Timer2_Action()
{
    TellTheTimeFlashing = true;
    MoviePlayer2->Play();
}
