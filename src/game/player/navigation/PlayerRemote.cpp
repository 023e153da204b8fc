#include "game/player/navigation/PlayerRemote.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/HeroEvents.h"
#include "game/player/input/TouchListener.h"
#include "game/player/navigation/CreatureDodge.h"
#include "game/player/navigation/RaftFooting.h"
#include "game/player/navigation/WalkPaths.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

PlayerRemote::Goal::Goal(SceneNode& target) : node(target), position(target.GetPosition()) {}

PlayerRemote::PlayerRemote(Container& container, UpdateProcessHelper::Factory& updaterFactory,
                           TouchListener& touchListener, IslandsController& islandsController)
    : _axes(container), _touchListener(touchListener), _islandsController(islandsController),
      _movementUpdater(updaterFactory.Create()), _pathUpdater(updaterFactory.Create()) {}

void PlayerRemote::Initialize() {
    GlobalEvents::Hero().PlayerDied.Add({this, &PlayerRemote::Stop});
    _touchListener.FingerMove.Add({this, &PlayerRemote::StopIfWalking});
    Scenes::OnUnloaded().Add({this, &PlayerRemote::StopIfWalking});
}

void PlayerRemote::MoveTo(SceneNode& objectToMove, const Goal& goal, Vec3 attractionPoint,
                          Predicate<> isTargetReached, bool updatePath, bool isToTheEnd) {
    if (_isLocked) {
        return;
    }
    _walker = objectToMove;
    _goal = goal;
    _attractionPoint = attractionPoint;
    _isTargetReached = std::move(isTargetReached);
    const bool isShortOfTheEnd = _islandsController.IsOnIsland() && !isToTheEnd;
    _distanceForPoint = isShortOfTheEnd ? DISTANCE_WHILE_WALKING_ON_ISLAND : DISTANCE_WHILE_WALKING_ON_RAFT;
    _distanceForEnd = isShortOfTheEnd ? DISTANCE_WHILE_WALKING_ON_ISLAND : END_NEARNESS;
    _isWalking = true;
    _stalledSeconds = 0;

    UpdatePath();
    _movementUpdater->Start({this, &PlayerRemote::Move}, ProcessFlag::Player);
    _pathUpdater->Stop();
    if (updatePath) {
        _pathUpdater->Start({this, &PlayerRemote::UpdatePath}, ProcessFlag::Player, {}, PATH_UPDATE_PERIOD);
    }
}

void PlayerRemote::Stop() {
    _isWalking = false;
    _movementUpdater->Stop();
    _pathUpdater->Stop();
    _axes.Set({});
    Stopped.Invoke();
}

bool PlayerRemote::IsDestinationReached(float distance) const {
    return _path.IsOnLastCorner() && distance < _distanceForEnd;
}

void PlayerRemote::StopIfWalking() {
    if (_isWalking) {
        Stop();
    }
}

void PlayerRemote::Move(float dt) {
    if (!_walker) {
        Stop();
        return;
    }
    const Vec3 position = _walker->GetPosition();
    const Vec3 goal = LocateGoal();
    const Vec3 offset = _path.GetOffset(position, goal);
    // In a long frame one stride is wider than a corner, and the hero would dither about it for ever. The
    // stride under way lands whatever is asked now, so the end is judged from where it takes him.
    const auto* controller = _walker->GetComponent<CharacterController>();
    const Vec3 stride = controller ? Flattened(controller->GetVelocity()) * dt : Vec3();
    const float halfStride = Length(stride) / 2;
    const float distance = Length(offset) - halfStride;
    const float distanceAfterStride = Length(_path.GetOffset(position + stride, goal)) - halfStride;

    // A walk bound for the deck does not end while he climbs its rim, where he still counts as in the water.
    const bool isAtLarge = !_isBoundAboard || walking::IsOverTheFloors(position);
    if ((isAtLarge && _isTargetReached()) || IsDestinationReached(distanceAfterStride) ||
        IsStalled(position, dt)) {
        TargetReached.Invoke();
        Stop();
        return;
    }
    if (distance < _distanceForPoint && !_path.IsOnLastCorner()) {
        _path.Advance();
    }
    _axes.Set(_path.ToInput(walking::PassCreatures(position, offset, goal, walking::FindBody(*_walker))));
}

bool PlayerRemote::IsStalled(Vec3 position, float dt) {
    // Measured along the path, so that a step back and forth counts for nothing.
    if (const float left = _path.GetDistanceLeft(position, _goal.position);
        left < _leastDistanceLeft - STALL_DISTANCE) {
        _leastDistanceLeft = left;
        _stalledSeconds = 0;
        return false;
    }
    _stalledSeconds += dt;
    return _stalledSeconds >= STALL_SECONDS;
}

void PlayerRemote::UpdatePath() {
    if (const Camera* camera = Camera::GetMain(); camera && _walker) {
        LocateGoal();
        _path.Follow(walking::FindWalkPath(_walker->GetPosition(), _goal, _attractionPoint,
                                           !_islandsController.IsOnIsland(), walking::FindBody(*_walker)),
                     camera->GetNode());
        _isBoundAboard =
            !_islandsController.IsOnIsland() && _path.GetEnd() && walking::IsOverTheFloors(*_path.GetEnd());
        // A new path may be longer than the old: headway counts from here, but the time without it runs on.
        _leastDistanceLeft = _path.GetDistanceLeft(_walker->GetPosition(), _goal.position);
    }
}

Vec3 PlayerRemote::LocateGoal() {
    if (_goal.node) {
        _goal.position = _goal.node->GetPosition();
    }
    return _goal.position;
}

} // namespace tide
