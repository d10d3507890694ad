#include "clock/Window1.h"
#include "framework/Convert.h"
#include "lesson/HalfDayTable.h"
#include "media/Assets.h"

void Window1::FillLessonTables()
{
    // Each accessor is called once, in this order; an accessor's failure ends the step there.
    for (int r = 0; r <= 143; ++r) {
        const HalfDayTime time = HalfDayRow(r);
        HoursMinutes[r][0] = Str(time.hour);
        HoursMinutes[r][1] = Str(time.minute);
        TimeMovie[r] = SpokenTime(r);
    }
    for (int k = 144; k <= 287; ++k)
        TimeMovie[k] = SpokenTime(k);
    QuestionArray[0] = WhatTimeDoesTheClockShow();
    QuestionArray[1] = WhatTimeIsIt();
    QuestionArray[2] = DoYouKnowWhatTime();
    QuestionArray[3] = HaveAGoAtTellingTheTime();
    QuestionArray[4] = TellingTheTimeIsFun();
    QuestionArray[5] = TryToTellTheTime();
}
