/*
 * Turns a picked scene node into a game event or message. The handlers first look for the
 * component they serve, on the node itself or near it, and ignore a node that lacks it; the
 * default handler passes the node on as it is. Most selections go out through the shared
 * SceneNodeWasPicked event, while enemies have their own and loot taken by hand is paid out
 * through messages.
 */
#include "game/player/picking/PointerHandlers.h"

#include "engine/base/Disposable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/player/detection/ItemData.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void DefaultPointerPickerHandler::Handle(SceneNode& picked) {
    GlobalEvents::General().SceneNodeWasPicked.Invoke(&picked);
}

bool ConstructionPickerHandler::AcceptsAlong(const SceneNode& hit, const Ray& ray) const {
    const GameConstructionBeh* beh = GameConstructionBeh::OfPicked(hit);
    if (!beh) {
        // A node that belongs to no construction is accepted here, and Handle then does nothing
        // with it.
        return true;
    }
    // A piece greyed out in this tab lets the touch through to what lies behind it; with nothing there to
    // take it, it takes it, to say where it is moved.
    return beh->IsDrawnAlong(ray) && (beh->IsActive() || !FindActiveAlong(ray));
}

const GameConstructionBeh* ConstructionPickerHandler::FindActiveAlong(const Ray& ray) const {
    // The ray has no distance limit, and hits on pieces that are greyed out or not drawn along it
    // are passed over. AcceptsAlong only asks whether the result is null, so the order of the hits
    // does not matter to it.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, Physics::ANY_DISTANCE, layer)) {
        const GameConstructionBeh* beh = GameConstructionBeh::OfPicked(hit.collider->GetNode());
        if (beh && beh->IsActive() && beh->IsDrawnAlong(ray)) {
            return beh;
        }
    }
    return nullptr;
}

bool ConstructionPickerHandler::Prefers(const SceneNode& hit) const {
    const GameConstructionBeh* beh = GameConstructionBeh::OfPicked(hit);
    return beh && beh->IsSelected();
}

void ConstructionPickerHandler::Handle(SceneNode& picked) {
    const GameConstructionBeh* beh = GameConstructionBeh::OfPicked(picked);
    if (!beh) {
        return;
    }
    if (!beh->IsActive()) {
        // Only a handler with takesFixed speaks for a greyed piece, so a pair of handlers with
        // opposite settings would not give the warning twice.
        if (takesFixed) {
            TellWhereItIsMoved(*beh);
        }
    } else if (beh->CanBeMoved() != takesFixed) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(&beh->GetNode());
    }
}

void ConstructionPickerHandler::TellWhereItIsMoved(const GameConstructionBeh& greyed) {
    // With a piece chosen, a tap sends that piece there.
    if (std::ranges::any_of(Scenes::FindComponents<GameConstructionBeh>(),
                            &GameConstructionBeh::IsSelected)) {
        return;
    }
    const bool isFurniture = greyed.GetGameConstruction()->GetModel()->canPlaceInInventory;
    MessageHub::Publish<GameWarningMessage>(
        this, BackendLocalization::Get(isFurniture ? "BUILD_MOVED_IN_FURNISH" : "BUILD_MOVED_IN_BUILD"));
}

bool InteractablePointerHandler::Accepts(const SceneNode& hit) const {
    const IInteractableObject* object = FindInteractable(hit);
    return object && object->IsActive();
}

void InteractablePointerHandler::Handle(SceneNode& picked) {
    // Asks again, so that an object that has become inactive since it was accepted is not
    // announced, and the lookup below cannot yield null for a node without one.
    if (Accepts(picked)) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(FindInteractable(picked));
    }
}

void EnemyPointerPickerHandler::Handle(SceneNode& picked) {
    // The search starts from the parent, so a collider that is a sibling of the node with the
    // logic still finds its enemy. A node without a parent is ignored.
    const SceneNode* parent = picked.GetParent();
    if (auto* enemy = parent ? parent->GetComponentInChildren<EnemyLogic>() : nullptr) {
        GlobalEvents::Battle().EnemyWasSelected.Invoke(enemy);
    }
}

void FloatingLootPointerHandler::Handle(SceneNode& picked) {
    IItemData* loot = picked.GetComponent<IItemData>();
    // Loot is announced only when it has an item, an owner and is active, so listeners need not
    // expect empty loot from here.
    if (loot && loot->GetItemData() && loot->GetOwner() && loot->IsActive()) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(loot);
    }
}

void FloatingLootTakeByHandHandler::Handle(SceneNode& picked) {
    // Loot that waits in its pool still holds its last item, which has been paid out already.
    const IItemData* loot = picked.GetComponent<IItemData>();
    if (!loot || !picked.IsActiveInHierarchy()) {
        return;
    }
    // This shared pointer keeps the stack alive for the payout, which comes after the loot object
    // has been removed.
    const std::shared_ptr<records::ItemInSlot> stack = loot->GetItemData();
    if (SceneNode* owner = loot->GetOwner()) {
        RemoveLootObject(*owner);
    }
    // Loot without a stack is still removed above, but pays nothing and raises no event.
    if (!stack) {
        return;
    }
    // The check for an item comes first, because the barrel branch dereferences it.
    if (ItemInSlotExtension::AnyItem(*stack) && ItemModelExtension::HasBarrelAction(stack->GetItem())) {
        AutoOpenBarrel(*stack->GetItem(), stack->GetCount());
    } else {
        MessageHub::Publish<FloatingLootGrabbed>(this, stack);
    }
    // Raised once with the stack as it was picked up, so for a barrel listeners get the barrel and
    // not its contents.
    GlobalEvents::General().LootWasGrabbedByHand.Invoke(stack);
}

void FloatingLootTakeByHandHandler::RemoveLootObject(SceneNode& owner) {
    // The tag is cleared first, so an object that outlives Dispose, as one kept in a pool does, is
    // not left with its old tag.
    owner.SetTag("Untagged");
    if (auto* disposable = owner.GetComponent<IDisposable>()) {
        disposable->Dispose();
    } else {
        owner.Destroy();
    }
}

void FloatingLootTakeByHandHandler::AutoOpenBarrel(const models::ItemModel& barrel, int count) {
    // The action is dereferenced unchecked, so callers must first make sure that the item has a
    // barrel action.
    const models::ItemsLoot* table =
        ItemModelExtension::GetActionOfType<models::ItemActionBarrel>(&barrel)->loot.Get();
    // Loot is generated anew for each barrel: a count of 3 with two stacks a time publishes six
    // messages. Without a table the loop does not run.
    for (int opened = 0; table && opened < count; ++opened) {
        for (const auto& stack : ItemsLootExtension::GenerateLoot(*table)) {
            MessageHub::Publish<FloatingLootGrabbed>(this, stack);
        }
    }
}

} // namespace tide
