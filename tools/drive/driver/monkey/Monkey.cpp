/*
 * Plays the game at random through the driver, move after move, until its time is up. Each move is
 * one of three: a way out of what has stayed open too long, an errand while the hero is at large,
 * or a gesture of fingers or keys at a random target. The targets come from the pickers at the
 * end, which fall back to a random point of the screen when they find nothing.
 */
#include "drive/driver/monkey/Monkey.h"

#include "drive/driver/Driver.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

/// Beyond those that a script can hold.
constexpr int FIRST_FINGER = 10;
constexpr int SECOND_FINGER = 11;

constexpr float LONGEST_HOLD_SECONDS = 1.2f;
constexpr float LONGEST_STAY_SECONDS = 20;
constexpr float ERRAND_CHANCE = 0.4f;
/// Between two moves; on a slow device as long as on a quick one.
constexpr float LONGEST_PAUSE_SECONDS = 20.0f / 60;
constexpr float PUSH_SHARE_OF_HEIGHT = 0.2f;

constexpr std::array KEYS{Key::W,         Key::A,          Key::S, Key::D, Key::UpArrow, Key::DownArrow,
                          Key::LeftArrow, Key::RightArrow, Key::O, Key::I, Key::C,       Key::H};

} // namespace

// The driver's seed with its bits flipped, so that draws seeded with the plain number are not
// repeated here.
Monkey::Monkey(Driver& driver)
    : _driver(driver), _random(~driver.GetOptions().seed), _errands(driver, _random) {}

// The clock is read only between moves, so the last one may run past the end.
void Monkey::Play(double seconds) {
    const double end = Time::GetRealTime() + seconds;
    while (Time::GetRealTime() < end) {
        MakeMove();
    }
}

void Monkey::MakeMove() {
    // An open developer tool is left at once, without a draw; HasLingered, which also renews the
    // deadline, is then not called.
    if (IsDeveloperToolOpen() || (HasLingered() && _random.Range(0, 2) == 0)) {
        Leave();
    } else if (IsAtLarge() && _random.NextFloat() < ERRAND_CHANCE) {
        _errands.RunOne();
    } else {
        MakeGesture();
    }
    _driver.RunFrames(_random.Range(0, _driver.CountFrames(LONGEST_PAUSE_SECONDS)));
}

// Each call at large sets a new deadline: at 100 s with a draw of 7, whatever opens next has
// lingered once 107 s is past. Away from large the deadline stands still.
bool Monkey::HasLingered() {
    if (IsAtLarge()) {
        _leaveTime = Time::GetRealTime() + _random.Range(0.0f, LONGEST_STAY_SECONDS);
    }
    return Time::GetRealTime() > _leaveTime;
}

void Monkey::Leave() {
    if (!_errands.TapAny("Close") && !_errands.TapAny("Cancel")) {
        TapControl();
    }
}

// TapControl holds 6 of the 13 places.
void Monkey::MakeGesture() {
    // A gesture that is listed more often is made more often.
    static constexpr std::array GESTURES{
        &Monkey::TapControl,          &Monkey::TapControl,     &Monkey::TapControl,
        &Monkey::TapControl,          &Monkey::TapControl,     &Monkey::TapControl,
        &Monkey::TapControlTwice,     &Monkey::TapWorldObject, &Monkey::TapAnywhere,
        &Monkey::DragBetweenControls, &Monkey::PushAndHold,    &Monkey::PressKeys,
        &Monkey::UseTwoFingers};
    (this->*PickFrom(GESTURES, _random))();
}

void Monkey::TapControl() {
    _driver.Tap(PickControl());
}

void Monkey::TapControlTwice() {
    // Picked once, so that the second tap lands on the same spot whatever the first has changed
    // there.
    const Vec2 point = PickControl();
    _driver.Tap(point);
    _driver.Tap(point);
}

void Monkey::TapWorldObject() {
    _driver.Tap(PickWorldObject());
}

void Monkey::TapAnywhere() {
    _driver.Tap(PickPoint());
}

void Monkey::DragBetweenControls() {
    const Vec2 from = PickControl();
    const Vec2 to = PickControl();
    _driver.Drag(from, to, PickDuration());
}

void Monkey::PushAndHold() {
    const Vec2 from = PickPoint();
    _driver.Down(FIRST_FINGER, from);
    // Height scales both axes, so the push stays within a circle: at 1000 pixels high, 200 at
    // most.
    _driver.Move(FIRST_FINGER,
                 from + _random.InsideUnitCircle() * PUSH_SHARE_OF_HEIGHT * Screen::GetSize().y);
    _driver.Wait(PickDuration());
    _driver.Up(FIRST_FINGER);
}

void Monkey::PressKeys() {
    const Key first = PickFrom(KEYS, _random);
    const Key second = PickFrom(KEYS, _random);
    _driver.SetKey(first, true);
    _driver.HoldKey(second, PickDuration());
    _driver.SetKey(first, false);
}

void Monkey::UseTwoFingers() {
    _driver.Down(FIRST_FINGER, _random.Range(0, 2) == 0 ? PickControl() : PickPoint());
    _driver.Down(SECOND_FINGER, PickControl());
    if (_random.Range(0, 2) == 0) {
        _driver.Move(FIRST_FINGER, PickPoint());
        _driver.Wait(PickDuration());
    }
    // Either finger may go first, but both are lifted, so none stays down for the next move.
    const bool isFirstLiftedFirst = _random.Range(0, 2) == 0;
    _driver.Up(isFirstLiftedFirst ? FIRST_FINGER : SECOND_FINGER);
    _driver.Up(isFirstLiftedFirst ? SECOND_FINGER : FIRST_FINGER);
}

Vec2 Monkey::PickPoint() {
    return Vec2{_random.NextFloat(), _random.NextFloat()} * Screen::GetSize();
}

Vec2 Monkey::PickControl() {
    const std::vector<UiItem> controls = PickControls(_random, 2);
    if (controls.empty()) {
        return PickPoint();
    }
    // Returns a reference, so the same lambda serves to compare and to count; a path not met
    // before starts at 0. Of two controls tried 3 times and never, the second is taken and its
    // count becomes 1.
    const auto triesOf = [this](const UiItem& control) -> int& {
        return _triesByPath[control.node->GetPath()];
    };
    const UiItem& fresher = *std::ranges::min_element(controls, {}, triesOf);
    ++triesOf(fresher);
    return fresher.rect.GetCenter();
}

Vec2 Monkey::PickWorldObject() {
    std::vector<Vec2> points;
    for (const Collider* collider : Scenes::FindComponents<Collider>()) {
        if (const auto middle = FindMiddle(collider->GetNode())) {
            points.push_back(*middle);
        }
    }
    return points.empty() ? PickPoint() : PickFrom(points, _random);
}

double Monkey::PickDuration() {
    return _random.Range(0.0f, LONGEST_HOLD_SECONDS);
}

} // namespace tide
