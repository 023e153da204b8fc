#pragma once

#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Errands.h"
#include "engine/base/Random.h"

#include <map>

namespace tide {

class Driver;

/// Plays at random, from the driver's seed: taps on controls and on things in the world, drags, keys, and two
/// fingers at once. So that it gets everywhere, it prefers the controls that it has tried least, leaves a
/// window that it has had enough of, and runs errands. It draws no numbers from the game's generator.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Finishes the move that it is in when the time is up, and leaves nothing held.
    void Play(double seconds);
    /// One gesture or errand, and a short rest.
    void MakeMove();

private:
    [[nodiscard]] bool HasLingered();
    void Leave();
    void MakeGesture();

    void TapControl();
    void TapControlTwice();
    void TapWorldObject();
    void TapAnywhere();
    void DragBetweenControls();
    void PushAndHold();
    void PressKeys();
    void UseTwoFingers();

    Vec2 PickPoint();
    Vec2 PickControl();
    Vec2 PickWorldObject();
    double PickDuration();

    Driver& _driver;
    RandomGenerator _random;
    Errands _errands;
    std::map<std::string, int> _triesByPath;
    double _leaveTime = 0; ///< Real time at which the open window has been looked at for long enough.
};

} // namespace tide
