#include "game/player/navigation/PlayerNavigateToInteractable.h"

#include "engine/physics/Collider.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/player/interaction/PlayerInteractionDetector.h"
#include "game/player/navigation/Reaching.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/world/objects/SceneObjectRoles.h"

#include <utility>

namespace tide {

namespace {

constexpr float USE_DELAY_SECONDS = 0.2f;

} // namespace

void PlayerNavigateToInteractable::OnCreate() {
    PlayerNavigateTo::OnCreate();
    _playerInteractionDetector =
        _playerNode->GetComponentInChildren<PlayerInteractionDetector>(Search::IncludeInactive);
    GlobalEvents::Battle().RaftWasDestroyed.Add({this, &PlayerNavigateToInteractable::OnRaftWasDestroyed});
    GlobalEvents::Collisions().IntersectionDetected.Add(
        {this, &PlayerNavigateToInteractable::OnIntersectionDetected});
    GlobalEvents::Hero().PlayerDied.Add({this, &PlayerNavigateToInteractable::OnPlayerDied});
}

void PlayerNavigateToInteractable::OnSceneNodeWasPicked(const Value& picked) {
    auto* object = picked.As<IInteractableObject>();
    if (!object || IsFloatingLoot(picked)) {
        _playerInteractionDetector->Seek(nullptr);
        return;
    }
    if (!_monitor->CanInteract()) {
        return;
    }
    _hasWalkedOn = false;
    _isSearched = false;
    _playerInteractionDetector->Seek(object);
    if (!IsAt(*object)) {
        WalkToward(*object);
        return;
    }
    EndOtherWalk();
    _interactable = object;
    OnInteraction();
}

void PlayerNavigateToInteractable::OnInteraction() {
    if (!_interactable) {
        return;
    }
    RotateToTarget(FindSightOf(*_interactable), true);
    // Used as the interaction button uses it: with its tool, its cost and its search.
    const auto use = [this, object = _interactable] { Use(object); };
    _delayFactory->Create(USE_DELAY_SECONDS, {this, use}, ProcessFlag::Independent);
}

void PlayerNavigateToInteractable::Use(const Ref<IInteractableObject>& object) {
    if (!object) {
        return;
    }
    if (IsToWalkOn(*object) && WalkToward(*object, true)) {
        return;
    }
    MessageHub::Publish<InteractionRequested>(this, object);
    // A search goes on while he stands at it, so he keeps it in hand until he leaves it; any other use is
    // over, and what lies beside him comes first again.
    if (dynamic_cast<const ISearchableSceneObject*>(object.Get())) {
        _isSearched = true;
    } else {
        _playerInteractionDetector->Seek(nullptr);
    }
}

bool PlayerNavigateToInteractable::IsToWalkOn(const IInteractableObject& object) {
    // A walk may end short of it, or on a glimpse of it that a neighbour takes back as he stops and turns.
    const bool isLost = !IsAt(object) && &object == _interactable.Get() && !IsHeroWalking();
    return isLost && !std::exchange(_hasWalkedOn, true);
}

bool PlayerNavigateToInteractable::IsTargetReachedPredicate() const {
    if (!_interactable) {
        return false;
    }
    if (_hasWalkedOn) {
        // A glimpse of it, or the end of his stride, stopped him short once: walking on, he goes the whole
        // way to a station of the raft, whose walks end on its deck; to anything else he stops where he
        // stands at it, well within his reach, and not pressed against it at the end of the way.
        if (dynamic_cast<const GameConstructionBeh*>(_interactable.Get())) {
            return false;
        }
        const Vec3 feet = _playerNode->GetPosition();
        const auto* listener = _interactable->GetSceneNode().GetComponentInChildren<InteractionListener>();
        const SceneNode& goal = listener ? listener->GetNode() : _interactable->GetSceneNode();
        return !_monitor->IsPlayerInWater() && IsAt(*_interactable) &&
               walking::IsStandingBy(feet, goal, walking::Standing::AtIt);
    }
    return (_isTargetReached || IsFacing(*_interactable)) &&
           _playerInteractionDetector->IsNearest(*_interactable);
}

bool PlayerNavigateToInteractable::WalkToward(IInteractableObject& object, bool isToTheEnd) {
    const auto* listener =
        object.GetSceneNode().GetComponentInChildren<InteractionListener>(Search::IncludeInactive);
    SceneNode& goal = listener ? listener->GetNode() : object.GetSceneNode();
    if (MoveTo(goal, _playerNode->GetPosition(), false, isToTheEnd)) {
        _interactable = object;
        _isTargetReached = false;
        RotateToTarget(goal.GetPosition(), false);
        return true;
    }
    return false;
}

void PlayerNavigateToInteractable::OnIntersectionDetected(
    const std::shared_ptr<CollisionEventArgs>& contact) {
    if (_isSearched && contact && contact->other && !contact->onEnter && _interactable &&
        _interactable == FindInteractable(*contact->other)) {
        _playerInteractionDetector->Seek(nullptr);
    }
    if (IsWalking() && contact && contact->other && _interactable &&
        _interactable == FindInteractable(*contact->other)) {
        _isTargetReached = contact->onEnter;
    }
}

void PlayerNavigateToInteractable::OnPlayerDied(bool /*justNow*/) {
    _interactable = nullptr;
    _isSearched = false;
    _playerInteractionDetector->Seek(nullptr);
}

void PlayerNavigateToInteractable::OnRaftWasDestroyed(const std::shared_ptr<GameConstruction>& destroyed) {
    const auto* target = dynamic_cast<const GameConstructionBeh*>(_interactable.Get());
    if (IsWalking() && destroyed && target &&
        target->GetGameConstruction()->GetPosition() == destroyed->GetPosition()) {
        Stop();
    }
}

Vec3 PlayerNavigateToInteractable::FindSightOf(const IInteractableObject& object) const {
    if (const std::optional<Vec3> front = _playerInteractionDetector->FindFrontOf(object)) {
        return *front;
    }
    return _playerInteractionDetector->FindSightOf(object).value_or(object.GetSceneNode().GetPosition());
}

bool PlayerNavigateToInteractable::IsAt(const IInteractableObject& object) const {
    return IsFacing(object) && _playerInteractionDetector->IsNearest(object);
}

bool PlayerNavigateToInteractable::IsFacing(const IInteractableObject& object) const {
    const auto* listener = object.GetSceneNode().GetComponentInChildren<InteractionListener>();
    const std::optional<RaycastHit> hit = _playerInteractionDetector->GetHit();
    return listener && hit && hit->collider == listener->GetComponent<Collider>();
}

} // namespace tide
