#include "clock/SizeRows.h"
#include "clock/Window1.h"

// None of these asks for a repaint: the next clock tick shows the 24-hour form and the numerals, and
// the fade-in after the resize redraws the window without or with the digital display.

void Window1::CheckBox3_Action()
{
    displayDigital = CheckBox3->Value();
    ViewHideDigital()->SetText(CheckBox3->Value() ? "Hide Digital" : "Show Digital");
    // Also mends a size that a damaged preferences file brought in, which the resize would ignore.
    if (const auto size = PercentOfSizeRow(BevelButton2->MenuValue()))
        percent = *size;
    CheckBox2->SetEnabled(displayDigital);
    FadeOut();
}

bool Window1::ViewHideDigital_Action()
{
    FadeOut();
    // The item's own text says what the command does.
    const bool show = ViewHideDigital()->Text() != "Hide Digital";
    ViewHideDigital()->SetText(show ? "Hide Digital" : "Show Digital");
    CheckBox3->SetValue(show);
    displayDigital = show;
    return true;
}

void Window1::CheckBox2_Action()
{
    show24hrclock = CheckBox2->Value();
    twentyfourhr()->SetChecked(CheckBox2->Value());
    twelvehr()->SetChecked(!CheckBox2->Value());
}

bool Window1::twelvehr_Action()
{
    twelvehr()->SetChecked(true);
    twentyfourhr()->SetChecked(false);
    show24hrclock = false;
    CheckBox2->SetValue(false);
    return true;
}

bool Window1::twentyfourhr_Action()
{
    twelvehr()->SetChecked(false);
    twentyfourhr()->SetChecked(true);
    show24hrclock = true;
    CheckBox2->SetValue(true);
    return true;
}

bool Window1::AnalogueClockNormal_Action()
{
    roman = false;
    AnalogueClockRoman()->SetChecked(false);
    AnalogueClockNormal()->SetChecked(true);
    return true;
}

bool Window1::AnalogueClockRoman_Action()
{
    roman = true;
    AnalogueClockRoman()->SetChecked(true);
    AnalogueClockNormal()->SetChecked(false);
    return true;
}
