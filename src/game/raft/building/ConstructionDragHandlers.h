#pragma once

#include "engine/base/Disposable.h"
#include "game/core/messages/PointerMessages.h"
#include "game/player/input/TouchInputBeh.h"

namespace tide {

class ConstructionBuildPositionHelper;
class GameConstructionBeh;
class RaftObjectDrag;

/// Holds the selected construction, with the widget over it, until it is disposed.
class ConstructionDragHandlerBase : public Object, public IDisposable {
public:
    explicit ConstructionDragHandlerBase(RaftObjectDrag& owner) : _owner(owner) {}

    /// Shows the widget and selects the construction.
    virtual void SetTarget(GameConstructionBeh& target);
    [[nodiscard]] GameConstructionBeh* GetTarget() const { return _target.Get(); }
    /// Whether the target follows the finger on the screen, until that lifts.
    [[nodiscard]] virtual bool IsFollowing() const { return false; }
    void Dispose() override;
    virtual void OnConstructionWasAccepted() { Dispose(); }
    virtual void OnConstructionWasCancelled() { Dispose(); }

protected:
    /// Lowers and deselects the target.
    void SetTargetDown() const;

    RaftObjectDrag& _owner;
    Ref<GameConstructionBeh> _target;
};

/// Also lets the target follow the finger until that lifts, and sends it to any cell that is tapped.
class FollowingDragHandler : public ConstructionDragHandlerBase {
public:
    /// Square pixels between a press and its release, below which they are a tap.
    static constexpr float DEAD_ZONE = 1;

    FollowingDragHandler(RaftObjectDrag& owner, TouchInputBeh& touchInput)
        : ConstructionDragHandlerBase(owner), _touchInput(touchInput) {}

    void SetTarget(GameConstructionBeh& target) override;
    [[nodiscard]] bool IsFollowing() const override { return _isFollowing; }
    void Dispose() override;

private:
    void OnFingerMove(TouchInputBeh& sender, const TouchInputBeh::Finger& finger);
    void OnPointerDown(const PointerDown& message) { _lastDownPointerPos = message.content.position; }
    void OnPointerUp(const PointerUp& message);
    void StopFollowing();

    Ref<TouchInputBeh> _touchInput;
    std::vector<MessageToken> _tokens;
    std::optional<Vec2> _lastDownPointerPos; ///< None for the press that picked the target.
    bool _isFollowing = false;
};

/// For the preview of a construction that is being placed. It keeps that one whatever else is picked.
class NewConstructionDragHandler final : public FollowingDragHandler {
public:
    NewConstructionDragHandler(RaftObjectDrag& owner, ConstructionBuildPositionHelper& positionHelper,
                               TouchInputBeh& touchInput)
        : FollowingDragHandler(owner, touchInput), _positionHelper(positionHelper) {}

    void SetTarget(GameConstructionBeh& target) override;

private:
    ConstructionBuildPositionHelper& _positionHelper;
};

/// For a construction of the raft that can move. Unless the move is accepted, it goes back.
class MovableConstructionDragHandler final : public FollowingDragHandler {
public:
    using FollowingDragHandler::FollowingDragHandler;

    void SetTarget(GameConstructionBeh& target) override;
    void Dispose() override;
    void OnConstructionWasAccepted() override;
};

/// For a floor, which can only be repaired or taken away.
class NotMovableConstructionDragHandler final : public ConstructionDragHandlerBase {
public:
    using ConstructionDragHandlerBase::ConstructionDragHandlerBase;

    void SetTarget(GameConstructionBeh& target) override;
    void Dispose() override;
};

} // namespace tide
