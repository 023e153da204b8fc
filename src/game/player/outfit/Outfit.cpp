/*
 * Keeps the models on the hero's body in step with his equipped slots, and moves his tool between
 * hand and back as he enters and leaves the water. Initialize dresses him, then listens for slot
 * changes and follows the water, until Dispose ends both. A slot change is reduced to the mounts
 * it touches: these are emptied, and the new model is asked of the pool, then posed and registered
 * once it is delivered. A count of detachings per mount joins the two halves, so that a model
 * delivered after its mount was emptied again goes back to the pool.
 */
#include "game/player/outfit/Outfit.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/GameProfile.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/PlayerInteractionMonitor.h"

#include <stdexcept>

namespace tide {

namespace {

bool HoldsAnything(const SceneNode* mount) {
    return mount && mount->GetChildCount() > 0;
}

// An anchor is a node inside the model that bears the mount's name, so one model can carry a
// different grip for the hand and for the back. Null means that the model has none for this mount.
const SceneNode* FindAnchor(const SceneNode& model, const SceneNode& mount) {
    for (const SceneNode* child : model.GetChildren()) {
        if (const SceneNode* anchor = child->Find(mount.GetName())) {
            return anchor;
        }
    }
    return nullptr;
}

void PutOnMount(SceneNode& model, SceneNode& mount) {
    model.SetParent(&mount, KeepPose::Local);
    model.SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
}

} // namespace

Outfit::Outfit(Settings settings, GameProfile& gameProfile, PlayerInteractionMonitor& monitor,
               std::shared_ptr<UpdateProcessHelper> updater)
    : _gameProfile(gameProfile), _monitor(monitor), _updater(std::move(updater)),
      _pivots(std::move(settings.pivots)), _modelRoot(settings.modelRoot) {}

void Outfit::Initialize() {
    _animatorHolder = _modelRoot->GetComponentInParent<AnimatorHolder>();
    // Checked before anything is subscribed, so a failed start leaves no handler behind.
    if (!_animatorHolder) {
        throw std::runtime_error("Outfit has no _animatorHolder above " + _modelRoot->GetPath());
    }
    Dress();
    _prevIsPlayerInWater = !_monitor->IsPlayerInWater(); // So that the first tick acts.
    _updater->Start({this, &Outfit::FollowWater}, ProcessFlag::Player);
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &Outfit::Dress});
}

void Outfit::Dispose() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &Outfit::Dress});
    _updater->Stop();
}

std::vector<const records::ItemSlot*> Outfit::GetSlots() const {
    std::vector<const records::ItemSlot*> slots;
    for (const auto& slot : _gameProfile.GetHero().GetEquippedItems().GetItemSlots()) {
        // Pockets are never shown on the body. The order of the rest matters, since GetDiff
        // compares slots by their index.
        if (slot->GetType() != SlotType::Pocket) {
            slots.push_back(slot.get());
        }
    }
    return slots;
}

bool Outfit::HasWearableAction(const records::ItemSlot& slot) {
    return ItemSlotExtension::AnyItem(slot) &&
           ItemModelExtension::HasWearableAction(slot.GetItemInSlot().GetItem());
}

bool Outfit::IsEquippedToolOnBack() const {
    return HoldsAnything(GetBackMount());
}

SceneNode* Outfit::GetMountByName(std::string_view name) const {
    // Gives only the first mount of that name, whereas GetPivots gives all that share it.
    const auto entry = std::ranges::find(_pivots, name, &NameTransformTuple::name);
    return entry != _pivots.end() ? entry->transform.Get() : nullptr;
}

void Outfit::TakeTool(const std::string& assetName, const Callback<SceneNode*>& callback) {
    // Emptying the hand also raises its detach count, so a tool still being loaded for it is
    // dropped on delivery. It must come before Attach, which notes the count.
    RemoveTool();
    Attach(assetName, GetRightHand(), callback);
}

void Outfit::RemoveTool() {
    Detach(GetRightHand());
}

bool Outfit::MoveToolToBack() {
    SceneNode* hand = GetRightHand();
    SceneNode* back = GetBackMount();
    // A back that already holds something is left alone, and the tool stays in the hand.
    return hand && back && !HoldsAnything(back) && MoveHeldModels(*hand, *back);
}

void Outfit::TakeToolFromBack() {
    SceneNode* hand = GetRightHand();
    // Reads the water state kept by FollowWater, which has to store the new one before it calls
    // this.
    if (hand && !_prevIsPlayerInWater && IsEquippedToolOnBack()) {
        Detach(hand);
        MoveHeldModels(*GetBackMount(), *hand);
    }
}

void Outfit::SetAnimatorWeaponsBool(AnimatorKey parameter, bool value) {
    _animatorHolder->SetValue(parameter, value);
    _animatorHolder->SetLayerWeight(WEAPONS_LAYER_NAME, value ? 1.0f : 0.0f);
}

void Outfit::ResetAnimatorWeapons() {
    _animatorHolder->SetLayerWeight(WEAPONS_LAYER_NAME, 0);
}

void Outfit::FollowWater() {
    const bool isInWater = _monitor->IsPlayerInWater();
    // The new state is stored even as the old one is compared, so the moves below run only on a
    // change and already see the new state.
    if (std::exchange(_prevIsPlayerInWater, isInWater) == isInWater) {
        return;
    }
    if (isInWater) {
        MoveToolToBack();
    } else {
        TakeToolFromBack();
    }
}

void Outfit::Dress() {
    std::vector<SlotData> wanted = ReadSlots();
    // Compared before the record is replaced on the next line, or no change would ever be found.
    const std::vector<SlotData> changes = GetDiff(wanted);
    _outfitedSlots = std::move(wanted);
    for (const SlotData& change : changes) {
        DressPlayer(change);
    }
}

std::vector<Outfit::SlotData> Outfit::ReadSlots() const {
    std::vector<SlotData> shown;
    for (const records::ItemSlot* slot : GetSlots()) {
        // An empty slot gets a blank entry too, which keeps the indices of two readings in line.
        SlotData& data = shown.emplace_back();
        if (ItemSlotExtension::AnyItem(*slot)) {
            const models::ItemModel* item = slot->GetItemInSlot().GetItem();
            data = {item->assetName, ItemModelExtension::GetWearablePivot(item)};
        }
    }
    return shown;
}

std::vector<Outfit::SlotData> Outfit::GetDiff(const std::vector<SlotData>& wanted) const {
    std::vector<SlotData> changes;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // On the first dressing nothing is on record, and each slot counts as having been empty.
        const SlotData worn = i < _outfitedSlots.size() ? _outfitedSlots[i] : SlotData{};
        if (wanted[i] == worn) {
            continue;
        }
        // An item that moves to another pivot needs its old one cleared: from A on "Head" to B on
        // "Chest" gives a removal on "Head", then B on "Chest". On the same pivot B alone is
        // enough, as DressPlayer empties the pivot first.
        if (!worn.pivotName.empty() && worn.pivotName != wanted[i].pivotName) {
            changes.push_back({"", worn.pivotName});
        }
        if (!wanted[i].pivotName.empty()) {
            changes.push_back(wanted[i]);
        }
    }
    return changes;
}

void Outfit::DressPlayer(const SlotData& change) {
    const std::vector<NameTransformTuple> pivots = GetPivots(change.pivotName);
    for (const NameTransformTuple& pivot : pivots) {
        // Both the mount in use and the pivot itself are emptied, since in the water they differ
        // for the right hand. All this precedes the first Attach, because a later Detach on a
        // shared mount would void its request.
        Detach(GetValidatedMount(pivot));
        Detach(pivot.transform.Get());
    }
    // A weapon belonging on the back may have been drawn into the hand by TakeToolFromBack, so
    // clearing its pivot clears the hand as well.
    if (change.assetName.empty() && change.pivotName == PIVOT_WEAPON_BACK) {
        RemoveTool();
    }
    for (const NameTransformTuple& pivot : pivots) {
        Attach(change.assetName, GetValidatedMount(pivot));
    }
}

/// A weapon that is stowed is changed where it is.
std::vector<Outfit::NameTransformTuple> Outfit::GetPivots(std::string_view pivotName) const {
    const bool isStowed = pivotName == PIVOT_RIGHT_HAND && IsEquippedToolOnBack();
    const std::string_view name = isStowed ? PIVOT_WEAPON_BACK : pivotName;
    std::vector<NameTransformTuple> found;
    std::ranges::copy_if(_pivots, std::back_inserter(found),
                         [&](const auto& entry) { return entry.name == name; });
    return found;
}

SceneNode* Outfit::GetValidatedMount(const NameTransformTuple& entry) const {
    const bool needsHandToSwim = entry.name == PIVOT_RIGHT_HAND && _monitor->IsPlayerInWater();
    return needsHandToSwim ? GetBackMount() : entry.transform.Get();
}

void Outfit::Detach(SceneNode* mount) {
    if (!mount) {
        return;
    }
    // Raised even when the mount is bare, for a model may still be on its way to it.
    ++_detachCounts[mount->GetHandle()];
    for (SceneNode* model : TransformExtensions::UnparentChildren(mount)) {
        UnregisterComponents(*model);
        ObjectsPool::ReturnObject(model);
    }
}

void Outfit::Attach(const std::string& assetName, SceneNode* mount, const Callback<SceneNode*>& callback) {
    if (assetName.empty() || !mount) {
        callback(nullptr);
        return;
    }
    // Suppose two tools are taken in quick succession: the first request notes 3, the second
    // detaching makes it 4. The first model then arrives with 3 against 4 and is returned, while
    // the second matches and is placed.
    const int detachCount = _detachCounts[mount->GetHandle()];
    const auto receive = [this, target = Ref(mount), detachCount, callback](SceneNode* model) {
        if (model && target && _detachCounts[target.GetHandle()] == detachCount) {
            Place(*model, *target);
            callback(model);
        } else {
            ObjectsPool::ReturnObject(model);
            callback(nullptr);
        }
    };
    ObjectsPool::GetInstantiatedObject(assetName, {this, receive});
}

void Outfit::Place(SceneNode& model, SceneNode& mount) {
    if (const SceneNode* anchor = FindAnchor(model, mount)) {
        AttachWeapon(model, mount, *anchor);
    } else {
        PutOnMount(model, mount);
        RegisterComponents(model, mount);
    }
    model.SetLayer(LayerMaskStruct::Equipment);
    for (const MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        renderer->GetNode().SetLayer(LayerMaskStruct::Equipment);
    }
}

bool Outfit::MoveHeldModels(SceneNode& from, SceneNode& to) {
    bool hasMoved = false;
    for (SceneNode* model : TransformExtensions::UnparentChildren(&from)) {
        if (const SceneNode* anchor = FindAnchor(*model, to)) {
            AttachWeapon(*model, to, *anchor);
            hasMoved = true;
        }
    }
    return hasMoved;
}

/// Poses the model so that its anchor lies on the mount and faces the same way.
void Outfit::AttachWeapon(SceneNode& model, SceneNode& mount, const SceneNode& anchor) {
    // Puts the model's origin on the mount first, so that the anchor's offset and turn can be
    // measured from there, before the model is posed.
    PutOnMount(model, mount);
    const Vec3 anchorPosition = mount.InverseTransformPoint(anchor.GetPosition());
    const Quat turn = Inverse(anchor.GetRotation()) * mount.GetRotation();
    // The offset is turned along with the model. An anchor 2 ahead of the mount and facing
    // backward gives a half turn; its negated offset, 2 behind, turns to 2 ahead, and the anchor
    // lands on the mount.
    model.SetLocalRotation(turn).SetLocalPosition(turn * -anchorPosition);
    RegisterComponents(model, mount);
}

void Outfit::RegisterComponents(SceneNode& model, SceneNode& mount) {
    if (auto* animator = model.GetComponentInChildren<Animator>()) {
        _animatorHolder->AddChildAnimator(*animator);
    }
    if (auto* item = model.GetComponent<EquippedItemBeh>()) {
        // A model moved between hand and back is registered again without having been
        // unregistered: Init is then skipped, and only Attached tells the item of its new mount.
        if (std::ranges::count(_equippedItems, Ref(item)) == 0) {
            _equippedItems.emplace_back(item);
            item->Init(*this);
        }
        item->Attached(mount);
    }
}

void Outfit::UnregisterComponents(SceneNode& model) {
    if (auto* animator = model.GetComponentInChildren<Animator>()) {
        _animatorHolder->RemoveChildAnimator(*animator);
    }
    if (auto* item = model.GetComponent<EquippedItemBeh>()) {
        // Forgetting the item lets Init run again when the pool hands out the same model later.
        std::erase(_equippedItems, Ref(item));
        item->Clear();
    }
}

} // namespace tide
