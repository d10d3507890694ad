#pragma once
#include "clock/Window1.h"
#include "support/ProgramFixture.h"

/// The program as App's Open event leaves it (the less complex interface, a full list of quiz rows),
/// with a repeatable random source.
class QuizTest : public ProgramFixture {
protected:
    void SetUp() override;

    /// The recording plays to its end: the player falls silent and raises its Stop event.
    static void End(MoviePlayer& player);
    /// Chooses Less Complex or More Complex.
    void UseInterface(bool lessComplex);
    /// Starts the quiz from the menu, which asks the first question.
    void StartQuiz();

    Ref<class Window1> window;
};
