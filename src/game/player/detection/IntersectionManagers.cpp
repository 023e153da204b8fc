/*
 * Gives each detector its own way to gather contacts: the first announces the nearest node, the
 * debris one follows its trigger and repeats a sight check, and the big sphere ignores trigger
 * contacts and rebuilds its list by a timed query. Both loot detectors share `SelectClosestLoot`,
 * which marks the contact it picks as used through `isEnabled`. For debris `onEnter` also records
 * sight, so a hidden piece stays in the list with the flag off. The repeating work stops in
 * `OnDisable`.
 */
#include "game/player/detection/IntersectionManagers.h"

#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/detection/ItemData.h"
#include "game/player/interaction/Interactable.h"

#include <array>

namespace tide {

namespace {

constexpr float SIGHT_CHECK_SECONDS = 0.2f;
constexpr float REFRESH_SECONDS = 0.1f;
// Counts colliders before the sight test, so hidden pieces take up places as well.
constexpr std::size_t MAX_LOOT_IN_REACH = 20;

bool IsWith(const Contact& contact, int layer) {
    return contact && contact->other && contact->other->GetLayer() == layer;
}

} // namespace

bool IntersectionManager::Filter(const Contact& contact) const {
    return IsWith(contact, LayerMaskStruct::Info);
}

void IntersectionManager::OnCollision(const Contact& contact) {
    RemoveNotActive(_collisions);
    if (IsCollisionValid(*contact)) {
        _collisions.push_back(contact);
        // The contact just stored is valid, so there is a closest one. It need not be the
        // newcomer: if a node enters at distance 5 while another stands at 2, the one at 2 is
        // announced.
        Notify(MakeContact(FindClosest(_collisions)->other, true));
    } else {
        // The node is named only if it was still in the list. If `RemoveNotActive` has just
        // dropped it, its end has been announced and this notice carries a null node.
        Notify(MakeContact(Forget(contact->other) ? contact->other : nullptr, false));
    }
}

void IntersectionManager::NotifyHandler(const Contact& contact) {
    GlobalEvents::Collisions().IntersectionDetected.Invoke(contact);
}

void LootDetector::OnEnable() {
    IntersectionManagerBase::OnEnable();
    // The tokens go to the base class, whose `OnDisable` unsubscribes them, so each enabling has
    // to subscribe again.
    _tokens.push_back(MessageHub::Subscribe<TakeLootRequested>({this, &LootDetector::SelectClosestLoot}));
    _tokens.push_back(MessageHub::Subscribe<FloatingLootGrabbed>({this, &LootDetector::OnLootGrabbed}));
}

void LootDetector::SelectClosestLoot() {
    const Contact closest = FindClosest(_collisions);
    if (!closest) {
        return;
    }
    // The contact is used up even if its loot proves inactive, so the next request moves on to
    // another piece.
    closest->isEnabled = false;
    if (const auto* loot = closest->other->GetComponent<IItemData>(); loot && loot->IsActive()) {
        GlobalEvents::Inventory().FloatingLootSelected.Invoke({loot->GetOwner(), loot->GetItemData()});
    }
}

void DebrisCollisionManager::Construct(Container& container) {
    _delay = container.Resolve<Delay::Factory>();
}

void DebrisCollisionManager::OnDisable() {
    LootDetector::OnDisable();
    // The list is already empty here, so a pending sight check has nothing left to test.
    DisposeAndForget(_currProcess);
}

bool DebrisCollisionManager::Filter(const Contact& contact) const {
    // Requiring an owner here lets `OnLootEntered` use it without a null check.
    return IsWith(contact, LayerMaskStruct::Debris) && GetRoot(contact->other);
}

void DebrisCollisionManager::OnCollision(const Contact& contact) {
    if (contact->onEnter) {
        OnLootEntered(contact);
    } else {
        OnLootLeft(contact);
    }
}

void DebrisCollisionManager::NotifyHandler(const Contact& contact) {
    MessageHub::Publish<DebrisStatusChanged>(this, contact);
}

void DebrisCollisionManager::OnLootEntered(const Contact& contact) {
    // Loot that is hooked on arrival is neither stored nor announced. Its exit still reaches
    // `OnLootLeft`, where `Forget` finds nothing to drop.
    if (GetRoot(contact->other)->GetTag() == "Hooked") {
        return;
    }
    _collisions.push_back(contact);
    Notify(contact);
    // Keeps a single chain of checks. When none is running the newcomer is checked at once, and
    // may be announced as out of sight straight after its entry. Otherwise it waits for the next
    // check.
    if (!_currProcess || _currProcess->IsFinished()) {
        CheckLineOfSight();
    }
}

void DebrisCollisionManager::OnLootLeft(const Contact& contact) {
    Forget(contact->other);
    if (!_collisions.empty()) {
        Notify(contact);
        return;
    }
    // The last piece is not named: a null node tells listeners that nothing is left in reach.
    Notify(MakeContact(nullptr, false));
    DisposeAndForget(_currProcess);
}

void DebrisCollisionManager::CheckLineOfSight() {
    // Walks a copy, because `OnLootLeft` erases from the list.
    for (const Contact& contact : std::vector(_collisions.rbegin(), _collisions.rend())) {
        // Loot that goes back to its pool inside the trigger gives no exit, and would count as near for ever.
        if (!contact->other || !contact->other->IsActiveInHierarchy()) {
            OnLootLeft(MakeContact(contact->other, false));
        } else if (contact->isEnabled &&
                   playerLineOfSightValidator->Validate(contact->other) != contact->onEnter) {
            // Only a change of sight is announced. A piece marked as seen that goes behind cover
            // fails the validator, so the flag turns off and it is published once. It stays in the
            // list, and the flag turns back on when it is seen again. `FindClosest` passes over it
            // meanwhile.
            contact->onEnter = !contact->onEnter;
            Notify(contact);
        }
    }
    // Each delay runs one check, which orders the next. The chain ends with an empty list, and
    // `OnLootEntered` starts it again.
    if (!_collisions.empty()) {
        _currProcess = _delay->Create(SIGHT_CHECK_SECONDS, {this, &DebrisCollisionManager::CheckLineOfSight},
                                      ProcessFlag::Independent);
    }
}

float FloatingLootBigSphereCollisionManager::GetColliderRadius() {
    // A negative radius means that it has not been read yet.
    if (_radius < 0) {
        _radius = Ref(GetComponent<SphereCollider>())->GetRadius();
    }
    return _radius;
}

void FloatingLootBigSphereCollisionManager::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void FloatingLootBigSphereCollisionManager::OnEnable() {
    LootDetector::OnEnable();
    _updater->Start({this, &FloatingLootBigSphereCollisionManager::Refresh}, ProcessFlag::Independent, {},
                    REFRESH_SECONDS);
}

void FloatingLootBigSphereCollisionManager::OnDisable() {
    LootDetector::OnDisable();
    _updater->Stop();
}

void FloatingLootBigSphereCollisionManager::NotifyHandler(const Contact& contact) {
    const SceneNode* owner = GetRoot(contact->other);
    // The outline is sought below the owner and not on the collider's node. Inactive children
    // count too, so an exit still reaches an outline that has been switched off.
    auto* outline =
        owner ? owner->GetComponentInChildren<IInteractionComponent>(Search::IncludeInactive) : nullptr;
    if (!outline) {
        return;
    }
    if (contact->onEnter) {
        outline->OnEnter();
    } else {
        outline->OnExit();
    }
}

void FloatingLootBigSphereCollisionManager::Refresh() {
    std::array<Collider*, MAX_LOOT_IN_REACH> colliders{};
    const int count = Physics::OverlapSphere(GetNode().GetPosition(), GetColliderRadius(), colliders,
                                             MaskOfLayer(LayerMaskStruct::Debris));
    // Ending the old contacts first clears their outlines. A piece that stays in sight therefore
    // gets `OnExit` and then `OnEnter` at every refresh, and a fresh contact that no longer
    // carries the mark of an earlier selection.
    EndAllCollisions();
    // Only the first `count` places are filled, and the rest are null.
    for (const Collider* collider : std::span(colliders).first(static_cast<std::size_t>(count))) {
        if (IsVisibleLoot(collider->GetNode())) {
            Notify(_collisions.emplace_back(MakeContact(collider->GetNode(), true)));
        }
    }
    // Sent once the list is complete, even when it is empty.
    CollisionsUpdated.Invoke();
}

bool FloatingLootBigSphereCollisionManager::IsVisibleLoot(SceneNode& node) const {
    const auto* loot = node.GetComponent<IItemData>();
    // The sight test stands last, so it is skipped for nodes without active loot.
    return loot && loot->IsActive() && playerLineOfSightValidator->Validate(&node);
}

} // namespace tide
