#pragma once

#include "drive/driver/Driver.h"

#include <functional>
#include <optional>

namespace tide {

/// Plays as a newcomer who reads every text, taps where the pointer shows, strikes a shark that bites, and
/// mends what it bit once building.
///
///     skipsTutorial = false;
///     ASSERT_TRUE(TutorialPupil(Launch()).FinishFirstAct());
class TutorialPupil {
public:
    static constexpr double FIRST_ACT_SECONDS = 600;

    explicit TutorialPupil(Driver& game) : _game(game) {}

    /// Until the harpoon has docked and the hint about it is read.
    [[nodiscard]] bool FinishFirstAct();
    /// False if the goal is still not reached after so much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& goal,
                                 double patienceSeconds = FIRST_ACT_SECONDS);
    /// Taps away whatever hint is on the screen, and those that follow it at once.
    void DismissHints();
    /// Closes the windows and leaves building, as a player does who has wandered off; unless the tutorial is
    /// asking for something.
    void TidyUp();
    /// One tap on what the screen asks for, or a walk where the lesson asks for one; false if it asks for
    /// nothing.
    bool Obey();
    /// A few steps there and back.
    void Walk();

    [[nodiscard]] static std::optional<Vec2> FindPointer();
    [[nodiscard]] static bool IsTextShown();
    [[nodiscard]] static bool IsTutorialRunning();
    [[nodiscard]] static bool IsFirstActOver();

private:
    Driver& _game;
};

} // namespace tide
