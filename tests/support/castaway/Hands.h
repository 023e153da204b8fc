#pragma once

#include "drive/driver/Driver.h"
#include "engine/scene/Scenes.h"

#include <set>
#include <stdexcept>

namespace tide::castaway {

/// The castaway cannot go on: he has died, run out of time, or met a screen that he cannot get past.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The castaway's only way to act on the game: taps, keys and waiting, at about a person's pace.
class Hands {
public:
    using Condition = std::function<bool()>;

    explicit Hands(Driver& game) : _game(game) {}

    /// Any wait after so much more game time throws `Stuck`.
    void Allow(double minutes);
    [[nodiscard]] static double GetMinutesOnClock();

    /// Adds a line to the diary, with the time and how he is; unless it repeats the last one.
    void Note(const std::string& deed);
    [[nodiscard]] const std::string& GetDiary() const { return _diary; }

    void Wait(double seconds);
    bool WaitUntil(const Condition& condition, double patienceSeconds);
    /// Until the hero stands in a scene that has finished loading.
    void AwaitHero();
    void Restart();

    void Tap(Vec2 point);
    /// Each is false if there is no such thing on the screen.
    bool Tap(std::string_view pathSuffix);
    bool TapText(std::string_view text);
    /// Scrolls its list first, if need be.
    bool Tap(const SceneNode& node);
    /// The list entry of that class that shows the data.
    template <class View, class Data> bool TapEntry(const Data* data) {
        for (const View* view : Scenes::FindComponents<View>()) {
            if (view->GetData() == data) {
                return Tap(view->GetNode());
            }
        }
        return false;
    }
    void Drag(Vec2 from, Vec2 to);
    void Hold(Vec2 point, const Condition& isDone, double patienceSeconds);
    /// Drags and keeps the finger down at the end, where at the screen's edge the view follows it.
    void DragAndHold(Vec2 from, Vec2 to, const Condition& isDone, double patienceSeconds);

    void ReadHints();
    /// Reads the hints, closes every window and popup, and leaves building.
    void ClearScreen();

    /// False if he stopped short: the way was blocked, or `isInterrupted` came to hold.
    bool WalkTo(Vec3 goal, float nearEnough, const Condition& isInterrupted = {});
    /// Straight ahead, whatever is in the way.
    void StepToward(Vec3 goal, double seconds);

private:
    bool CloseForemost();
    void ScrollTo(const SceneNode& node);
    void SteerToward(Vec3 goal);
    void SetKey(Key key, bool isDown);
    void ReleaseKeys();

    Driver& _game;
    std::set<Key> _heldKeys;
    std::string _diary;
    std::string _lastDeed;
    double _deadlineMinutes = 0;
};

} // namespace tide::castaway
