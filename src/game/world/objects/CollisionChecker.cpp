#include "game/world/objects/CollisionChecker.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/scene/ColliderDisabler.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/detection/CollisionListener.h"
#include "game/player/interaction/InteractionListeners.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

constexpr float DEFAULT_RADIUS = 1;

} // namespace

void CollisionChecker::Construct(Container& container) {
    SceneObjectBeh::Construct(container);
    _notificatorFactory = container.Resolve<TemplateSpawner::Factory>(InjectTag::ExclamationTemplate);
}

void CollisionChecker::OnCreate() {
    GetNode().SetLayer(LayerMaskStruct::Info);
    _collider = GetComponent<Collider>();
    if (!_collider) {
        _collider = GetNode().AddComponent<SphereCollider>(DEFAULT_RADIUS, axis::UP * DEFAULT_RADIUS);
    }
    _collider->SetTrigger(true);
    // One that was loaded while its node was inactive, such as an enemy's body, catches up.
    if (GetState() != SceneObjectState::None) {
        SetColliderStatus();
    }
}

void CollisionChecker::SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    SceneObjectBeh::SetState(newState, animated, isStartSceneSetting);
    UpdateStatus();
}

void CollisionChecker::Load() {
    SceneObjectBeh::Load();
    UpdateStatus();
}

std::string CollisionChecker::GetObjectName() const {
    return HasName() ? BackendLocalization::Get(objectName) : "";
}

bool CollisionChecker::IsActive() const {
    if (GetState() == SceneObjectState::None && _collider && _collider->IsTrigger()) {
        return false;
    }
    const InventoryError answer = CanInteract();
    if (answer == InventoryError::AlreadyUsed) {
        return multiUse;
    }
    return answer != InventoryError::Locked && answer != InventoryError::NotAvailable;
}

void CollisionChecker::UpdateStatus() {
    SetColliderStatus();
    SetImportanceNotificator();
}

void CollisionChecker::OnTriggerEnter(Collider& other) {
    if (ColliderExtensions::IsPlayer(other)) {
        SetCanInteract(true);
    }
}

void CollisionChecker::OnTriggerExit(Collider& other) {
    if (ColliderExtensions::IsPlayer(other)) {
        SetCanInteract(false);
    }
}

void CollisionChecker::SetColliderStatus() {
    const bool isActive = IsActive();
    if (isActive) {
        ColliderDisabler::Enable(_collider);
    } else if (_collider) {
        ColliderDisabler::Disable(*_collider);
    }
    if (auto* listener = GetComponent<InteractionListener>()) {
        listener->SetListening(isActive);
    }
}

void CollisionChecker::SetImportanceNotificator() {
    const bool isImportant = IsInImportantState();
    if (const auto* marker = GetComponentInChildren<ImportantInteractionObjectBeh>(Search::IncludeInactive)) {
        marker->GetNode().SetActive(isImportant);
    } else if (isImportant) {
        SceneNode& marker = _notificatorFactory->Create({}, {}).GetNode();
        marker.SetParent(&GetNode(), KeepPose::Local);
        marker.SetLocalPosition(axis::UP * markLift);
    }
}

} // namespace tide
