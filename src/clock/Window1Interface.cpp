/*
 * Switches the bottom bar between two sets of controls. ChangeInterface(true) hides the Size
 * pop-up, the check boxes and the small buttons and shows the large New Time and Speak buttons;
 * ChangeInterface(false) does the reverse. The two menu actions then store the choice in
 * HasComplexInterface and tick the matching item.
 */
#include "clock/Window1.h"

void Window1::ChangeInterface(bool lessComplex)
{
    BevelButton2->SetVisible(!lessComplex);
    // On its own, Tell The Time fills its box at 38 pixels tall; beside the Size pop-up it is 18.
    BevelButton1->SetHeight(lessComplex ? 38 : 18);
    CheckBox2->SetVisible(!lessComplex);
    CheckBox3->SetVisible(!lessComplex);
    NewTimeButtonSmall->SetVisible(!lessComplex);
    if (lessComplex) {
        NewTimeButtonLarge->SetVisible(true);
        SpeakTheTimeButton->SetVisible(false);
    } else {
        SpeakTheTimeButton->SetVisible(true);
        NewTimeButtonLarge->SetVisible(false);
    }
    SpeakTheTimeButtonLarge->SetVisible(lessComplex);
    // The highlight canvases inside the boxes read the flag when they repaint.
    for (const auto& box : {GroupBox3, GroupBox2, GroupBox1})
        RefreshRect(box->Left(), box->Top(), box->Width(), box->Height(), true);
}

bool Window1::InterfaceMore_Action()
{
    ChangeInterface(false);
    HasComplexInterface = false;
    InterfaceLess()->SetChecked(false);
    InterfaceMore()->SetChecked(true);
    return true;
}

bool Window1::InterfaceLess_Action()
{
    ChangeInterface(true);
    HasComplexInterface = true;
    InterfaceLess()->SetChecked(true);
    InterfaceMore()->SetChecked(false);
    return true;
}
