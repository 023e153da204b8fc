/*
 * Moves walking enemies by publishing a velocity in `_value`, which the movement behaviour takes
 * as a modifier between `Subscribe` and `Unsubscribe`. Waiting counts down a time, while following
 * turns the body and walks the corners of a navigation path until the last leg is done. Chasing
 * reuses the following code, but plans the path anew every half second and aims at the hero's live
 * position on the last leg. A follower sets no velocity until `StartFollowing` has given it a
 * state and a path.
 */
#include "game/sea/enemies/movement/Walking.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "game/core/InjectTag.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/damage/DamageHandler.h"
#include "game/sea/enemies/conditions/TargetPointCondition.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/world/NavMeshHelper.h"

namespace tide {

namespace {

constexpr AnimatorKey ANIMATOR_HASH_SPEED{"speed"};
constexpr float MESH_SEARCH_RADIUS = 100;

} // namespace

void WalkingBeh::Construct(Container& container) {
    TickBeh::Construct(container);
    _enemyConfig = &container.Resolve<const models::EnemyConfig>();
    _movementBehaviour = container.Resolve<MovementBehaviour>();
    _moveController = container.Resolve<CharacterController>();
}

SceneNode& WalkingBeh::GetBody() const {
    return _moveController->GetNode();
}

bool WalkingBeh::Subscribe() {
    const bool hasSubscribed = TickBeh::Subscribe();
    if (hasSubscribed) {
        // Cleared before registering, so that the velocity left from the last run is not added
        // again before the first tick.
        _value = {};
        _movementBehaviour->AddModifier(*this);
    }
    return hasSubscribed;
}

bool WalkingBeh::Unsubscribe() {
    const bool hasUnsubscribed = TickBeh::Unsubscribe();
    if (hasUnsubscribed) {
        _movementBehaviour->RemoveModifier(*this);
    }
    return hasUnsubscribed;
}

// Waiting

void WaitSomeTime::StartWaiting() {
    const auto* source = waitInterfaceNode->GetComponent<IWaitSomeTime>();
    // Without a source the wait is zero, so `IsMet` is true at once.
    _waitTimeLeft = source ? source->GetWaitingTime() : 0;
}

void WaitSomeTime::Tick(float dt) {
    _waitTimeLeft -= dt;
    if (_enemyConfig->alwaysMove) {
        _value = GetBody().GetForward() * _enemyConfig->normalSpeed;
    }
}

// Going to a point

void FollowThePointBeh::StartFollowing() {
    _targetState = State::HEADING_TO_TARGET;
    UpdatePath(lookingForPointCondition->GetTargetPoint());
}

void FollowThePointBeh::Construct(Container& container) {
    WalkingBeh::Construct(container);
    _navMeshFilter =
        NavMeshHelper::GetNavigationFilter(container.Resolve<EnemyNavigationType>(InjectTag::NavMeshLayer));
}

void FollowThePointBeh::UpdatePath(Vec3 point) {
    _targetPoint = point;
    _pathCorners = NavMesh::CalculatePath(GetBody().GetPosition(), point, _navMeshFilter).corners;
    _currentCorner = 0;
    ValidatePath();
}

void FollowThePointBeh::ValidatePath() {
    if (!_pathCorners.empty()) {
        return;
    }
    const Vec3 position = GetBody().GetPosition();
    // With no path, a single leg is made from here to the nearest mesh point. If none lies in
    // range the corners stay empty, and the base `GetCurrentTargetPoint` falls back to
    // `_targetPoint`.
    if (const auto nearest = NavMesh::SamplePosition(position, MESH_SEARCH_RADIUS, _navMeshFilter)) {
        _pathCorners = {position, *nearest};
    }
}

Vec3 FollowThePointBeh::GetCurrentTargetPoint() const {
    // The corner at `_currentCorner` is where the leg begins, so the goal is the one after it.
    // With 3 corners, index 0 heads for corner 1, and index 1 for corner 2 on the last leg.
    return _currentCorner + 1 < _pathCorners.size() ? _pathCorners[_currentCorner + 1] : _targetPoint;
}

void FollowThePointBeh::Tick(float dt) {
    if (_targetState != State::HEADING_TO_TARGET) {
        return;
    }
    SceneNode& body = GetBody();
    const Vec3 offset = Flattened(GetCurrentTargetPoint() - body.GetPosition());
    if (offset != Vec3()) {
        body.SetRotation(
            RotateTowards(body.GetRotation(), LookRotation(offset), _enemyConfig->turnSpeed * dt));
    }
    const float speed = isAttackMode ? _enemyConfig->attackSpeed : _enemyConfig->normalSpeed;
    // A corner counts as reached when this tick's step would cover what is left. At speed 4 and a
    // tick of 0.02 s the step is 0.08, so with a minimum distance of 1.1 it passes from 1.18
    // inwards.
    if (speed * dt >= Length(offset) - GetMinDistance()) {
        PassCorner(offset);
    } else {
        _value = speed * (_enemyConfig->alwaysMove ? body.GetForward() : Normalized(offset));
    }
    animatorHolder->SetValue(ANIMATOR_HASH_SPEED, speed / _enemyConfig->normalSpeed);
}

void FollowThePointBeh::PassCorner(Vec3 offset) {
    _value = offset;
    // On the last leg an enemy that must face its target keeps its state until the angle is under
    // `MAX_ANGLE_FOR_ATTACK`, so `Tick` goes on turning it.
    if (!IsOnLastLeg()) {
        ++_currentCorner;
    } else if (!NeedToLookAtTarget() || Angle(GetBody().GetForward(), offset) < MAX_ANGLE_FOR_ATTACK) {
        _targetState = State::TARGET_REACHED;
    }
}

// Going after the hero

void FollowTheTargetBeh::StartFollowing() {
    _targetState = State::HEADING_TO_TARGET;
    const DamageHandler* player = playerRadar ? playerRadar->GetAnyPlayer() : nullptr;
    _currentTarget = player ? &player->GetNode() : nullptr;
    UpdatePath(GetTargetPosition());
}

void FollowTheTargetBeh::Tick(float dt) {
    FollowThePointBeh::Tick(dt);
    _nextPathUpdate -= dt;
    if (_nextPathUpdate <= 0) {
        UpdatePath(GetTargetPosition());
    }
}

void FollowTheTargetBeh::UpdatePath(Vec3 point) {
    FollowThePointBeh::UpdatePath(point);
    _nextPathUpdate = PATH_UPDATE_TIME;
}

bool FollowTheTargetBeh::IsOnLastLeg() const {
    // The check for a target matters: without one `GetTargetPosition` gives the origin, and an
    // enemy near that would count as within reach.
    const bool isWithinReach =
        _currentTarget && Length(Flattened(GetTargetPosition() - GetBody().GetPosition())) <= MIN_DISTANCE;
    return isWithinReach || FollowThePointBeh::IsOnLastLeg();
}

Vec3 FollowTheTargetBeh::GetCurrentTargetPoint() const {
    return IsOnLastLeg() ? GetTargetPosition() : FollowThePointBeh::GetCurrentTargetPoint();
}

} // namespace tide
