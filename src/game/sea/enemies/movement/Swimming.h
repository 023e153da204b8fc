#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/sea/enemies/movement/TickBeh.h"

namespace tide {

class PlayerRadar;
class TargetPointCondition;

/// Swims to a point, by way of the finder's direction point if it has one, in curves that tighten the longer
/// it takes. It is met on arrival, until it is started, and when the finder has lost its point.
class SharkFollowThePointBeh : public TickBeh {
public:
    static constexpr float SHARK_MIN_DISTANCE = 1;
    static constexpr float SHARK_MIN_DISTANCE_RAFT = 0.1f;
    static constexpr float SHARK_DIVE_SPEED = 6;   ///< Shares of the remaining height a second.
    static constexpr float SHARK_TURN_SPEED = 360; ///< Degrees a second.
    static constexpr float SHARK_MIN_SPEED = 0.5f; ///< Share of its speed, across its course.
    static constexpr float SHARK_TIME_TO_REACH_MAX_NUMBERS = 5;
    static constexpr float MAX_SWIMMING_TIME_FOR_RAFT_ATTACK = 5;

    Link<SceneNode> moveTransform{this, "moveTransform"};
    Ref<TargetPointCondition> lookingForPointCondition;
    float depth = 0; ///< The height at which it swims.

    virtual void StartFollowing();
    [[nodiscard]] bool IsMet() override;

protected:
    enum class State { TARGET_REACHED, HEADING_TO_TARGET, HEADING_TO_DIRECTION_POINT };

    [[nodiscard]] virtual Vec3 GetTargetPoint() const;
    [[nodiscard]] virtual float GetDepth() const { return depth; }
    [[nodiscard]] virtual float GetSharkSpeed() const;
    [[nodiscard]] virtual float GetCurrentRotationSpeed() const { return SHARK_TURN_SPEED * GetUrgency(); }

    const models::EnemyConfig* _enemyConfig = nullptr;
    State _targetState = State::TARGET_REACHED;

private:
    void Construct(Container& container) override;
    void Tick(float dt) override;

    void FinishLeg(bool isOverdue);
    void SwimAlong(Vec3 direction, float dt) const;
    [[nodiscard]] std::optional<Vec3> GetDirectionPoint() const;
    [[nodiscard]] float GetMinDistance() const;
    /// `facing` is the cosine of the angle to the target.
    [[nodiscard]] float GetCurrentSpeed(float facing) const;
    /// Rises from 0 to 1 over the first seconds.
    [[nodiscard]] float GetUrgency() const { return Clamp01(_chasingTime / SHARK_TIME_TO_REACH_MAX_NUMBERS); }

    float _chasingTime = 0;
    std::optional<double> _stateChangedTime; ///< Seconds of the world; none on the first leg.
};

/// Charges at a swimmer.
class SharkFollowTheTargetBeh final : public SharkFollowThePointBeh {
public:
    Link<PlayerRadar> playerRadar{this, "playerRadar"};

    void StartFollowing() override;

private:
    [[nodiscard]] Vec3 GetTargetPoint() const override {
        return _currentTarget ? _currentTarget->GetPosition() : Vec3();
    }
    [[nodiscard]] float GetSharkSpeed() const override;
    [[nodiscard]] float GetCurrentRotationSpeed() const override { return SHARK_TURN_SPEED; }

    Ref<SceneNode> _currentTarget;
};

/// Swims out at one depth, and comes in at the raft at another.
class SharkFollowTheRaftBeh final : public SharkFollowThePointBeh {
public:
    float attackDepth = 0;

private:
    [[nodiscard]] float GetDepth() const override {
        return _targetState == State::HEADING_TO_DIRECTION_POINT ? depth : attackDepth;
    }
};

/// A shark's diving about-turn.
class FastTurnAround final : public TickBeh {
public:
    static constexpr float SHARK_DIVE_SPEED = 5; ///< Shares of the remaining height a second.

    Link<SceneNode> moveTransform{this, "moveTransform"};
    float turnAngle = 180;
    float turnTime = 1; ///< Seconds.
    float depth = -1;

    void StartTurning();

private:
    void Tick(float dt) override;

    float _turningTime = 0;
};

} // namespace tide
