#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/core/toolkit/movement/Movement.h"
#include "game/data/models/ModelsFwd.h"
#include "game/sea/enemies/movement/TickBeh.h"

namespace tide {

class AnimatorHolder;
class IWaitSomeTime;
class MovementBehaviour;
class PlayerRadar;
class TargetPointCondition;

/// A behaviour that adds to its enemy's velocity while its state is current.
class WalkingBeh : public TickBeh, public IMovementModifier {
public:
    [[nodiscard]] Vec3 GetValue() const override { return _value; }

protected:
    void Construct(Container& container) override;
    [[nodiscard]] SceneNode& GetBody() const;

    const models::EnemyConfig* _enemyConfig = nullptr;
    Vec3 _value;

private:
    bool Subscribe() override;
    bool Unsubscribe() override;

    Ref<MovementBehaviour> _movementBehaviour;
    Ref<CharacterController> _moveController;
};

/// Stands, or cruises on if the enemy never stops, for as long as another component says.
class WaitSomeTime final : public WalkingBeh {
public:
    Link<SceneNode> waitInterfaceNode{this, "waitInterfaceNode"}; ///< Carries an `IWaitSomeTime`.

    void StartWaiting();
    [[nodiscard]] bool IsMet() override { return _waitTimeLeft <= 0; }

private:
    void Tick(float dt) override;

    float _waitTimeLeft = 0;
};

/// Walks a path to a point. It is met on arrival, and until it is started.
class FollowThePointBeh : public WalkingBeh {
public:
    static constexpr float MAX_ANGLE_FOR_ATTACK = 20;

    Ref<TargetPointCondition> lookingForPointCondition;
    bool isAttackMode = false; ///< At the charging speed.
    float minDistanceToReach = 0;
    Link<AnimatorHolder> animatorHolder{this, "animatorHolder"};

    virtual void StartFollowing();
    [[nodiscard]] bool IsMet() override { return _targetState == State::TARGET_REACHED; }

protected:
    enum class State { TARGET_REACHED, HEADING_TO_TARGET };

    void Tick(float dt) override;
    virtual void UpdatePath(Vec3 point);
    [[nodiscard]] virtual bool NeedToLookAtTarget() const { return false; }
    [[nodiscard]] virtual float GetMinDistance() const { return minDistanceToReach; }
    [[nodiscard]] virtual Vec3 GetCurrentTargetPoint() const;
    [[nodiscard]] virtual bool IsOnLastLeg() const { return _currentCorner + 2 >= _pathCorners.size(); }

    State _targetState = State::TARGET_REACHED;

private:
    void Construct(Container& container) override;
    /// Leads an enemy that has no path back onto the mesh.
    void ValidatePath();
    void PassCorner(Vec3 offset);

    Vec3 _targetPoint;
    NavMeshFilter _navMeshFilter;
    std::size_t _currentCorner = 0;
    std::vector<Vec3> _pathCorners;
};

/// Runs after the hero. It is met when it stands before him and faces him.
class FollowTheTargetBeh final : public FollowThePointBeh {
public:
    static constexpr float MIN_DISTANCE = 1.1f;
    static constexpr float PATH_UPDATE_TIME = 0.5f; ///< Seconds.

    Ref<PlayerRadar> playerRadar;

    void StartFollowing() override;

private:
    void Tick(float dt) override;
    void UpdatePath(Vec3 point) override;
    [[nodiscard]] bool NeedToLookAtTarget() const override { return true; }
    /// Also once it stands within reach of him, whatever corners are left: where he blocks the way to the
    /// next corner, it would otherwise press on against him for ever without striking.
    [[nodiscard]] bool IsOnLastLeg() const override;
    [[nodiscard]] float GetMinDistance() const override {
        return IsOnLastLeg() ? MIN_DISTANCE : minDistanceToReach;
    }
    [[nodiscard]] Vec3 GetCurrentTargetPoint() const override;
    /// The origin when there is no target.
    [[nodiscard]] Vec3 GetTargetPosition() const {
        return _currentTarget ? _currentTarget->GetPosition() : Vec3();
    }

    Ref<SceneNode> _currentTarget;
    float _nextPathUpdate = 0;
};

} // namespace tide
