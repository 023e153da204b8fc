/*
 * Gives the walking behaviours their shared frame: a pick reaches the derived class, which may
 * call MoveTo, and the remote reports back through TargetReached or Stopped. The hero has one
 * remote for all these behaviours, so _isWalking records which of them the running walk belongs
 * to. Handlers on the remote are held only while that flag is set.
 */
#include "game/player/navigation/PlayerNavigateTo.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/movement/RotationBeh.h"

namespace tide {

bool PlayerNavigateTo::MoveTo(const PlayerRemote::Goal& goal, Vec3 attractionPoint, bool updatePath,
                              bool isToTheEnd) {
    // Checked before anything is touched, so a refused call leaves the running walk and its
    // handlers as they were.
    if (!_monitor->CanNavigate() || _playerRemote->IsLocked()) {
        return false;
    }
    // The walk that this one replaces ends silently, and must not act when this one arrives.
    for (auto* behaviour : _playerNode->GetComponentsInChildren<PlayerNavigateTo>(Search::IncludeInactive)) {
        behaviour->OnStop();
    }
    _isWalking = true;
    // Added before the walk starts, so that an end reported from within MoveTo is heard too.
    _playerRemote->Stopped.Add({this, &PlayerNavigateTo::OnStop});
    _playerRemote->TargetReached.Add({this, &PlayerNavigateTo::OnInteraction});
    _playerRemote->MoveTo(*_playerNode, goal, attractionPoint,
                          {this, &PlayerNavigateTo::IsTargetReachedPredicate}, updatePath, isToTheEnd);
    return true;
}

void PlayerNavigateTo::RotateToTarget(Vec3 position, bool instant) const {
    // Height is dropped, so he turns about the upright axis and doesn't tilt toward things above
    // or below him.
    const Vec3 direction = Normalized(Flattened(position - _playerNode->GetPosition()));
    _playerRotationBeh->Rotate(direction);
    if (instant) {
        _playerNode->LookAlong(direction);
    }
}

void PlayerNavigateTo::Construct(Container& container) {
    _playerRemote = container.Resolve<PlayerRemote>();
    _monitor = container.Resolve<PlayerInteractionMonitor>();
    _delayFactory = container.Resolve<Delay::Factory>();
    _playerNode = container.Resolve<SceneNode>(InjectTag::PlayerTransform);
}

void PlayerNavigateTo::OnCreate() {
    _playerRotationBeh = _playerNode->GetComponentInChildren<RotationBeh>(Search::IncludeInactive);
}

void PlayerNavigateTo::OnEnable() {
    GlobalEvents::General().SceneNodeWasPicked.Add({this, &PlayerNavigateTo::OnSceneNodeWasPicked});
}

void PlayerNavigateTo::OnDisable() {
    GlobalEvents::General().SceneNodeWasPicked.Remove({this, &PlayerNavigateTo::OnSceneNodeWasPicked});
    // Gives up this behaviour's handlers only; the remote isn't told to stop.
    OnStop();
}

bool PlayerNavigateTo::IsFloatingLoot(const Value& picked) {
    const auto* component = picked.As<Component>();
    return component && component->GetNode().GetLayer() == LayerMaskStruct::Debris;
}

bool PlayerNavigateTo::IsHeroWalking() const {
    return _playerRemote->IsWalking();
}

void PlayerNavigateTo::EndOtherWalk() const {
    // Asks the remote and not _isWalking, so a walk begun by another behaviour ends as well.
    if (IsHeroWalking()) {
        Stop();
    }
}

void PlayerNavigateTo::OnStop() {
    // Clearing the flag as it is read makes repeated calls harmless: the first one after a walk
    // began removes the handlers, later ones do nothing.
    if (std::exchange(_isWalking, false)) {
        _playerRemote->Stopped.Remove({this, &PlayerNavigateTo::OnStop});
        _playerRemote->TargetReached.Remove({this, &PlayerNavigateTo::OnInteraction});
    }
}

} // namespace tide
