#pragma once

#include "engine/base/Random.h"

namespace tide {

class Driver;

/// Plays at random, from the driver's seed: taps on controls and on things in the world, drags, keys, and two
/// fingers at once. It has a generator of its own, so it draws no numbers from the game's.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Finishes the gesture that it is in when the time is up, and leaves nothing held.
    void Play(double seconds);

private:
    void MakeGesture();

    void TapControl();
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
};

} // namespace tide
