/*
 * Keeps the list of contacts and the rules for testing, dropping and ending them, while subclasses
 * decide which contacts pass, how they are stored and whom to tell. Contacts flow from the
 * listener through `Filter` to `OnCollision`, but only between `OnEnable` and `OnDisable`, which
 * follow the game mode. The contact objects are shared, so a change to their flags is seen by
 * everyone who holds them.
 */
#include "game/player/detection/IntersectionManagerBase.h"

#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/MessageHub.h"
#include "game/player/detection/ItemData.h"

#include <algorithm>
#include <limits>

namespace tide {

bool IntersectionManagerBase::HaveCollisions() const {
    // Reads the flags alone, so unlike `IsCollisionValid` it does not notice a node or collider
    // that has been switched off.
    return std::ranges::any_of(_collisions,
                               [](const Contact& contact) { return contact->onEnter && contact->isEnabled; });
}

bool IntersectionManagerBase::IsCollisionValid(const CollisionEventArgs& contact) {
    // An exit contact fails here because of `onEnter`, which lets a subclass use this test to tell
    // arrivals from departures.
    if (!contact.isEnabled || !contact.onEnter || !contact.other || !contact.other->IsActiveInHierarchy()) {
        return false;
    }
    const auto* collider = contact.other->GetComponent<Collider>();
    return collider && collider->IsEnabled();
}

SceneNode* IntersectionManagerBase::GetRoot(const Ref<SceneNode>& node) {
    const IItemData* itemData = node ? node->GetComponent<IItemData>() : nullptr;
    return itemData ? itemData->GetOwner() : nullptr;
}

void IntersectionManagerBase::OnCreate() {
    _collisionListener = GetComponent<CollisionListener>();
    // Subscribed on creation and not in `OnEnable`, because a disabled manager must still hear the
    // mode that enables it again.
    GlobalEvents::General().GameModeChanged.Add({this, &IntersectionManagerBase::OnGameModeChanged});
}

void IntersectionManagerBase::OnEnable() {
    // One handler serves both directions, and the contact's `onEnter` tells them apart.
    const CollisionListener::Handler handler{this, &IntersectionManagerBase::OnContact};
    _collisionListener->Subscribe(handler, handler);
}

void IntersectionManagerBase::OnDisable() {
    // Exits are not heard while disabled, so contacts kept past this point could be stale at the
    // next start.
    EndAllCollisions();
    MessageHub::Unsubscribe(_tokens);
    const CollisionListener::Handler handler{this, &IntersectionManagerBase::OnContact};
    _collisionListener->Unsubscribe(handler, handler);
}

void IntersectionManagerBase::OnGameModeChanged(GameMode mode) {
    SetEnabled(mode == GameMode::MainGamePlay);
}

Contact IntersectionManagerBase::MakeContact(const Ref<SceneNode>& other, bool onEnter) const {
    return std::make_shared<CollisionEventArgs>(CollisionEventArgs{GetNode(), other, onEnter});
}

Contact IntersectionManagerBase::FindClosest(const std::vector<Contact>& contacts) const {
    Contact closest;
    float closestDistanceSq = std::numeric_limits<float>::max();
    for (const Contact& contact : contacts) {
        if (!IsCollisionValid(*contact)) {
            continue;
        }
        const float distanceSq = SqrLength(contact->other->GetPosition() - rootTransform->GetPosition());
        // Squared distances sort the same way as real ones. At equal distance the earlier contact
        // wins.
        if (distanceSq < closestDistanceSq) {
            closest = contact;
            closestDistanceSq = distanceSq;
        }
    }
    return closest;
}

void IntersectionManagerBase::RemoveNotActive(std::vector<Contact>& contacts) {
    // A copy, because whoever is notified may change the list.
    for (const Contact& contact : std::vector(contacts.rbegin(), contacts.rend())) {
        // Contacts without an owner stay in the list even when they are not valid. The erase count
        // is checked so that a contact which a listener has already removed is not announced
        // twice.
        if (GetRoot(contact->other) && !IsCollisionValid(*contact) && std::erase(contacts, contact) > 0) {
            Notify(
                std::make_shared<CollisionEventArgs>(CollisionEventArgs{contact->detector, contact->other}));
        }
    }
}

bool IntersectionManagerBase::Forget(const Ref<SceneNode>& other) {
    // Compares nodes and not contacts, since an exit arrives as a new contact object.
    const auto stored = std::ranges::find(_collisions, other, &CollisionEventArgs::other);
    if (stored == _collisions.end()) {
        return false;
    }
    _collisions.erase(stored);
    return true;
}

void IntersectionManagerBase::EndAllCollisions() {
    // The list is emptied before anyone is told, so handlers see no contacts left and may change
    // the list without disturbing the loop.
    for (const Contact& contact : std::exchange(_collisions, {})) {
        contact->onEnter = false;
        Notify(contact);
    }
}

void IntersectionManagerBase::OnContact(CollisionListener&, const Contact& contact) {
    if (Filter(contact)) {
        OnCollision(contact);
    }
}

} // namespace tide
