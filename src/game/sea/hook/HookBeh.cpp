/*
 * Turns the motion of Hook into a catch. ThrowHook sizes the collider and starts the flight;
 * contacts on the way are noted in _touched, and from the impact on CatchTouchedLoot hangs those
 * within reach under container. When the pull ends, Done hands the pieces to the Hooked listeners,
 * restores the hero's tool and clears the hook. AttachModel and RestoreTool form a pair around the
 * throw, as the first stows the tool that the second brings back.
 */
#include "game/sea/hook/HookBeh.h"

#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/player/outfit/Outfit.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/hook/Hook.h"
#include "game/sea/loot/FloatingLootBeh.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float HAUL_SCATTER = 0.1f; ///< So that caught pieces hang slightly apart.

Vec3 DrawPlaceOnHook() {
    // Each axis is drawn on its own, so a piece can hang up to about 0.17 from the centre, the
    // corner of a cube reaching 0.1 each way.
    const auto draw = [] { return Random::Range(-HAUL_SCATTER, HAUL_SCATTER); };
    return {draw(), draw(), draw()};
}

} // namespace

void HookBeh::AttachModel(const Callback<SceneNode*>& done) {
    if (_inventoryController->GetEquippedTool()) {
        _outfit->MoveToolToBack();
    }
    const auto receive = [this, done](SceneNode* model) {
        if (model) {
            model->SetParent(modelHolder.Get());
            // A pooled model may still carry the placement of its last use, so all three are reset
            // after it gets its new parent.
            model->SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
        }
        done(model);
    };
    ObjectsPool::GetInstantiatedObject(InventoryController::HOOK_ITEM()->assetName, {this, receive});
}

std::vector<SceneNode*> HookBeh::DetachModels() {
    return TransformExtensions::UnparentChildren(modelHolder.Get());
}

void HookBeh::ThrowHook(const SceneNode* target, const Callback<>& impact) {
    const models::ItemActionHook& action = _inventoryController->GetHookInfo();
    // Set on every throw, because offset and radius come from the current hook's action. The same
    // radius later decides what is caught.
    _collider->SetCenter(action.offset);
    _collider->SetRadius(action.radius);
    _hook->Throw(target, action.distance, {this, [this, impact] { OnImpact(impact); }},
                 {this, &HookBeh::Done});
    GetNode().SetActive(true);
    _inventoryController->ActionStarted(ItemType::Hook);
    GlobalEvents::Inventory().HookStarted.Invoke();
}

void HookBeh::PullBack(Callback<> done) {
    _hook->Pull(std::move(done));
}

void HookBeh::Clear() {
    _hook->Clear();
    _touched.clear();
    _update->Stop();
    // A lesson waits for its loot: a throw that ends before pulling it in lets it go rather than pool it.
    for (SceneNode* child : container->GetChildren()) {
        // Has to happen before RemoveChildren below, which takes whatever still hangs in
        // container.
        if (auto* loot = child->GetComponent<FloatingLootBeh>(); loot && loot->IsLessonLoot()) {
            loot->LetGoOfHook();
        }
    }
    TransformExtensions::RemoveChildren(*container);
    GetNode().SetActive(false);
}

void HookBeh::RestoreTool() {
    _outfit->TakeToolFromBack();
}

bool HookBeh::IsFinished() const {
    return _hook->IsFinished();
}

void HookBeh::Construct(Container& services) {
    _hook = services.Resolve<Hook>();
    _inventoryController = services.Resolve<InventoryController>();
    _outfit = services.Resolve<Outfit>();
    _update = services.ResolveShared<UpdateProcessHelper>();
}

void HookBeh::OnCreate() {
    IntersectionManagerBase::OnCreate();
    _collider = GetComponent<SphereCollider>();
    TransformExtensions::DestroyChildren(*modelHolder);
    GetNode().SetActive(false);
}

void HookBeh::OnCollision(const Contact& contact) {
    if (!contact->other || contact->other->GetLayer() != LayerMaskStruct::Debris) {
        PullBack();
        return;
    }
    const Ref<SceneNode> loot = GetRoot(contact->other);
    // Contacts may repeat for one piece, or come from several of its colliders; comparing roots
    // keeps a single entry.
    if (loot && std::ranges::count(_touched, loot) == 0) {
        _touched.push_back(loot);
    }
}

void HookBeh::OnImpact(const Callback<>& then) {
    _update->Start({this, &HookBeh::CatchTouchedLoot}, ProcessFlag::Independent);
    onImpact.Invoke();
    then();
}

void HookBeh::CatchTouchedLoot() {
    // Walks a reversed copy, because std::erase changes _touched during the loop. With A, B and C
    // touched, C is tried first; if C is caught, B is out of reach and A is inactive, only B
    // remains for the next pass.
    for (const Ref<SceneNode>& loot : Haul(_touched.rbegin(), _touched.rend())) {
        if (!loot || !loot->IsActiveInHierarchy() || HookLoot(*loot)) {
            std::erase(_touched, loot);
        }
    }
}

bool HookBeh::HookLoot(SceneNode& node) {
    auto* loot = node.GetComponent<FloatingLootBeh>();
    // The piece's own position must lie within the bounds, so one that was merely brushed stays in
    // _touched and is tried again.
    if (!loot || loot->IsOnHook() || !_collider->GetBounds().Contains(node.GetPosition())) {
        return false;
    }
    loot->SetAsHooked(true);
    node.SetParent(container.Get());
    GlobalEvents::General().LootWasHooked.Invoke();
    node.SetLocalPosition(DrawPlaceOnHook());
    return true;
}

void HookBeh::Done() {
    GlobalEvents::Inventory().HookEnded.Invoke();
    // The pieces are unparented before Clear runs, which would otherwise remove them along with
    // the rest of container.
    const std::vector<SceneNode*> caught = TransformExtensions::UnparentChildren(container.Get());
    Hooked.Invoke(*this, Haul(caught.begin(), caught.end()));
    RestoreTool();
    Clear();
}

} // namespace tide
