#pragma once

#include "engine/canvas/controls/Joystick.h"
#include "game/core/processes/Delay.h"
#include "game/player/input/TouchListener.h"

#include <optional>

namespace tide {

/// The floating joystick. It waits, small and faint, in the lower left, and jumps under a finger that is
/// dragged in the left half of the screen.
class TouchJoystick final : public Joystick {
public:
    static constexpr float IDLE_SCALE = 0.4f;
    static constexpr float RESIZE_TIME = 0.1f; ///< Seconds.

    /// True while it steers and for a moment after, so that letting go is not taken for a tap.
    [[nodiscard]] bool IsBlocking() const { return _isActive || _isLettingGo; }
    /// From the moment a finger comes down on its half of the screen, before it is dragged far enough to
    /// steer, until it is lifted.
    [[nodiscard]] bool IsHeld() const override { return _activeFinger.has_value(); }
    [[nodiscard]] static bool IsInActiveZone(Vec2 screenPosition);

    /// Returns to idle.
    void Stop();

private:
    using Finger = TouchListener::MyFinger;

    void Construct(Container& container) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerDown(TouchListener& sender, const Finger& finger);
    void OnFingerMove(TouchListener& sender, const Finger& finger);
    void OnFingerUp(TouchListener& sender, const Finger& finger);

    [[nodiscard]] bool CanProcessInput(Vec2 screenPosition) const;
    [[nodiscard]] bool CanDrag(Vec2 screenPosition) const;
    [[nodiscard]] float GetDeadZonePixels() const;
    void Activate(Vec2 screenPosition);
    void ShrinkJoy(bool shrink);

    Ref<TouchListener> _touchListener;
    Ref<Delay::Factory> _delayFactory;
    std::shared_ptr<Delay> _delayProc;
    std::optional<int> _activeFinger;
    Vec2 _fingerDownPos;
    bool _isActive = false;
    bool _isLettingGo = false;
};

} // namespace tide
