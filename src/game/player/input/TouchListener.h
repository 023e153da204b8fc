#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <map>

namespace tide {

struct Touch;

/// Hears every finger on the screen, and hands each on as a record that keeps its identity.
class TouchListener : public Object {
public:
    struct MyFinger {
        int index = 0; ///< -1 for the mouse.
        Vec2 screenPosition{};
    };
    using FingerEvent = Event<TouchListener&, const MyFinger&>;

    TouchListener();

    FingerEvent FingerDown;
    FingerEvent FingerUp;
    FingerEvent FingerMove;
    /// Each move that `FingerMove` hands on, and those made while a running lesson holds the view and the
    /// world still to fingers: what follows a finger then is the piece chosen to be placed, as the lesson may
    /// wait for it to be placed.
    FingerEvent PieceFingerMove;
    /// In place of a move too small to count.
    FingerEvent FingerStopMove;

    Event<> onFingerDown;
    Event<> onFingerUp;
    /// Only for the first move after a rest.
    Event<> onFingerMove;

    void OnFingerDown(const MyFinger& finger);
    void OnFingerMove(const MyFinger& finger);
    void OnFingerUp(const MyFinger& finger);

    /// While off, moves are dropped; downs and ups still pass.
    void SetMovingEnabled(bool isEnabled) { _hold = isEnabled ? Hold::None : Hold::AllMoves; }
    /// While off, as a lesson runs, moves pass only to the piece chosen to be placed.
    void SetWorldDraggingEnabled(bool isEnabled) { _hold = isEnabled ? Hold::None : Hold::WorldDragging; }
    [[nodiscard]] bool IsMovingEnabled() const { return _hold == Hold::None; }
    [[nodiscard]] bool IsPieceDraggingEnabled() const { return _hold != Hold::AllMoves; }
    /// While a popup covers the screen, its fingers are the popup's alone: none of them steers the hero.
    void SetCoveredByPopup(bool isCovered) { _isCoveredByPopup = isCovered; }
    [[nodiscard]] bool IsCoveredByPopup() const { return _isCoveredByPopup; }

    [[nodiscard]] static int GetActiveTouchesCount();
    [[nodiscard]] static bool IsInScreenSpace(Vec2 /*screenPosition*/) { return true; }

private:
    /// What the last switch held back; the latest switch holds.
    enum class Hold { None, WorldDragging, AllMoves };

    const MyFinger& Track(const Touch& touch);

    std::map<int, MyFinger> _cachedFingers;
    std::map<int, Vec2> _restPositions; ///< Where each finger last counted as having moved.
    bool _isMoving = false;
    Hold _hold = Hold::None;
    bool _isCoveredByPopup = false;
};

/// Feeds the mouse's primary button to the listener as one more finger.
class TouchListenerBeh final : public Component {
public:
    void Init(TouchListener& listener);

private:
    void Construct(Container& container) override;
    void OnUpdate() override;

    Ref<TouchListener> _listener;
    TouchListener::MyFinger _mouseFinger;
    bool _isTouching = false;
};

} // namespace tide
