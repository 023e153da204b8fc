#pragma once

#include "game/player/input/TouchListener.h"

#include <vector>

namespace tide {

class TouchJoystick;

/// Tells the fingers that start on the interface from those that start in the world, and publishes the
/// latter as `PointerDown` and `PointerUp`.
class TouchInputBeh final : public Component {
public:
    using Finger = TouchListener::MyFinger;
    using FingerEvent = Event<TouchInputBeh&, const Finger&>;

    FingerEvent FingerDown;
    FingerEvent FingerUp;
    FingerEvent FingerMove;
    /// As `TouchListener::PieceFingerMove`, for a finger that went down in the world.
    FingerEvent PieceFingerMove;
    /// The hits come foremost first.
    Event<const std::vector<SceneNode*>& /*hits*/, Vec2 /*screenPosition*/> FingerDownOnUi;

    /// What of the interface a finger coming down at the point touches, foremost first, as `FingerDownOnUi`
    /// hands it on: nothing under the dim of a window or a popup that lies over it.
    [[nodiscard]] static std::vector<SceneNode*> FindTouched(Vec2 screenPosition);

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;

    void OnFingerDown(TouchListener& sender, const Finger& finger);
    void OnFingerMove(TouchListener& sender, const Finger& finger);
    void OnPieceFingerMove(TouchListener& sender, const Finger& finger);
    void OnFingerUp(TouchListener& sender, const Finger& finger);
    [[nodiscard]] bool IsActive(const Finger& finger) const;

    std::vector<int> _activeFingers; ///< The indices of those that went down in the world.
    Ref<TouchListener> _touchListener;
    Ref<TouchJoystick> _joystick;
};

} // namespace tide
