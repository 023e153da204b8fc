/*
 * Steers a shark by moving its transform directly at each tick. Following a point has one or two
 * legs: if the condition gives a direction point, the shark swims there first and then on to the
 * target, so that it arrives along a chosen line. StartFollowing has to run before each pursuit,
 * since it picks the first leg and clears the timers. Chasing a swimmer reuses this with another
 * speed, and FastTurnAround is a separate timed turn that shares the yaw and dive helpers.
 */
#include "game/sea/enemies/movement/Swimming.h"

#include "engine/inject/Container.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/player/damage/DamageHandler.h"
#include "game/sea/enemies/conditions/TargetPointCondition.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"

#include "game/core/processes/WorldClock.h"
#include <algorithm>

namespace tide {

namespace {

void Yaw(SceneNode& shark, float degrees) {
    // Multiplying on the right turns the shark about its own up axis, not the world's.
    shark.SetRotation(shark.GetRotation() * AngleAxis(degrees, axis::UP));
}

void Dive(SceneNode& shark, float height, float share) {
    const Vec3 position = shark.GetPosition();
    // Covers a share of the remaining gap, so the movement slows as it nears the height: from 0 to
    // -2 with a share of 0.1, the first step is -0.2 and the next -0.18.
    shark.SetPosition(position + axis::UP * ((height - position.y) * share));
}

} // namespace

void SharkFollowThePointBeh::StartFollowing() {
    _targetState = GetDirectionPoint() ? State::HEADING_TO_DIRECTION_POINT : State::HEADING_TO_TARGET;
    _chasingTime = 0;
    // While this is empty there is no time limit, so the first leg may take as long as it needs;
    // the limit starts to run when that leg ends.
    _stateChangedTime.reset();
}

bool SharkFollowThePointBeh::IsMet() {
    // Losing the target point also ends the pursuit, and Tick then stops moving the shark. Without
    // a condition only arrival counts.
    return _targetState == State::TARGET_REACHED ||
           (lookingForPointCondition && !lookingForPointCondition->IsMet());
}

void SharkFollowThePointBeh::Construct(Container& container) {
    TickBeh::Construct(container);
    _enemyConfig = &container.Resolve<const models::EnemyConfig>();
}

void SharkFollowThePointBeh::Tick(float dt) {
    if (IsMet()) {
        return;
    }
    _chasingTime += dt;
    const Vec3 target = GetTargetPoint();
    // Height is left out, so a shark that is still diving can arrive.
    const Vec3 offset = Flattened(target - moveTransform->GetPosition());
    const bool isOverdue =
        _stateChangedTime && WorldClock::GetTime() - *_stateChangedTime > MAX_SWIMMING_TIME_FOR_RAFT_ATTACK;
    if (isOverdue || Length(offset) <= GetMinDistance()) {
        FinishLeg(isOverdue);
        return;
    }
    SwimAlong(Normalized(offset), dt);
    Dive(*moveTransform, target.y, SHARK_DIVE_SPEED * dt);
}

void SharkFollowThePointBeh::FinishLeg(bool isOverdue) {
    _targetState =
        _targetState == State::HEADING_TO_DIRECTION_POINT ? State::HEADING_TO_TARGET : State::TARGET_REACHED;
    _stateChangedTime = WorldClock::GetTime();
    // Reached with isOverdue only on the second leg, since the clock starts at the end of the
    // first. A shark that could not get there in time is put on the target, facing along the line
    // from the direction point, as if it had swum in. One that arrives on time stays where it is.
    if (const std::optional<Vec3> from = GetDirectionPoint(); from && isOverdue) {
        moveTransform->SetPosition(GetTargetPoint())
            .LookAlong(lookingForPointCondition->GetTargetPoint() - *from);
    }
}

void SharkFollowThePointBeh::SwimAlong(Vec3 direction, float dt) const {
    SceneNode& shark = *moveTransform;
    const Vec3 forward = shark.GetForward();
    const float turn = GetCurrentRotationSpeed() * dt;
    // Within one tick's turn the shark snaps to the heading, which avoids swinging to and fro
    // across it. Otherwise the sign of the cross product's y picks the shorter way round.
    if (Angle(forward, direction) <= turn) {
        shark.LookAlong(direction);
    } else {
        Yaw(shark, Cross(forward, direction).y < 0 ? -turn : turn);
    }
    // Moves along the new heading, but the speed uses the facing from before the turn.
    shark.SetPosition(shark.GetPosition() +
                      shark.GetForward() * (GetCurrentSpeed(Dot(forward, direction)) * dt));
}

std::optional<Vec3> SharkFollowThePointBeh::GetDirectionPoint() const {
    return lookingForPointCondition ? lookingForPointCondition->GetTargetDirection() : std::nullopt;
}

Vec3 SharkFollowThePointBeh::GetTargetPoint() const {
    Vec3 point = lookingForPointCondition ? lookingForPointCondition->GetTargetPoint() : Vec3();
    if (_targetState == State::HEADING_TO_DIRECTION_POINT) {
        // If the direction point disappears during its leg, the target itself is used. The height
        // is then replaced by the swimming depth in either case.
        point = GetDirectionPoint().value_or(point);
    }
    return {point.x, GetDepth(), point.z};
}

float SharkFollowThePointBeh::GetMinDistance() const {
    return _targetState == State::HEADING_TO_TARGET && GetDirectionPoint() ? SHARK_MIN_DISTANCE_RAFT
                                                                           : SHARK_MIN_DISTANCE;
}

float SharkFollowThePointBeh::GetSharkSpeed() const {
    return _enemyConfig->normalSpeed;
}

float SharkFollowThePointBeh::GetCurrentSpeed(float facing) const {
    // Facing the goal gives full speed whatever the urgency, and less facing gives less. With
    // across at 0.5, a facing of 1 gives 1, sideways gives 0.5 and facing away gives 0 times the
    // shark's speed.
    const float across = Lerp(1, SHARK_MIN_SPEED, GetUrgency());
    return (across + (1 - across) * facing) * GetSharkSpeed();
}

void SharkFollowTheTargetBeh::StartFollowing() {
    SharkFollowThePointBeh::StartFollowing();
    // The swimmer is chosen once per pursuit, and is null if nobody is in the water at that
    // moment.
    const DamageHandler* swimmer = playerRadar->GetAnyPlayerInWater();
    _currentTarget = swimmer ? &swimmer->GetNode() : nullptr;
}

float SharkFollowTheTargetBeh::GetSharkSpeed() const {
    return _enemyConfig->attackSpeed;
}

void FastTurnAround::StartTurning() {
    _isMet = false;
    _turningTime = 0;
}

void FastTurnAround::Tick(float dt) {
    if (_isMet) {
        return;
    }
    _turningTime += dt;
    _isMet = _turningTime >= turnTime;
    // Each tick turns its share of the whole angle: 180 degrees over 2 s with a dt of 0.1 is 9
    // degrees. The tick that sets _isMet still turns and dives; the next one returns early.
    Yaw(*moveTransform, turnAngle * dt / turnTime);
    Dive(*moveTransform, depth, SHARK_DIVE_SPEED * dt);
}

} // namespace tide
