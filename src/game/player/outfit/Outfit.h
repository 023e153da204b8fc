#pragma once

#include "engine/base/Disposable.h"
#include "engine/inject/Binding.h"
#include "game/data/records/RecordsFwd.h"
#include "game/player/outfit/EquippedItemBeh.h"

#include <map>

namespace tide {

class AnimatorHolder;
class GameProfile;
class PlayerInteractionMonitor;
class UpdateProcessHelper;

/// Dresses the hero in the equipped items, and moves the tool or weapon between the hand and the back.
///
/// A held model has an anchor for each of those two mounts: a node of the mount's name, two levels below its
/// root. Any other model is simply put on its mount. Whatever hangs on a mount belongs to the outfit.
class Outfit final : public Object, public IInitializable, public IDisposable, public IEquippedItemBeh {
public:
    static constexpr const char* PIVOT_RIGHT_HAND = "pivot_right_hand";
    static constexpr const char* PIVOT_WEAPON_BACK = "pivot_weapon_back";
    static constexpr const char* WEAPONS_LAYER_NAME = "Weapons";

    struct NameTransformTuple {
        std::string name;
        Ref<SceneNode> transform;
    };

    struct Settings {
        std::vector<NameTransformTuple> pivots; ///< Several may share a name: each gets a copy of the model.
        Ref<SceneNode> modelRoot;               ///< At or below the hero's `AnimatorHolder`.
    };

    Outfit(Settings settings, GameProfile& gameProfile, PlayerInteractionMonitor& monitor,
           std::shared_ptr<UpdateProcessHelper> updater);

    void Initialize() override;
    void Dispose() override;

    /// The equipment slots other than the pockets.
    [[nodiscard]] std::vector<const records::ItemSlot*> GetSlots() const;
    static bool HasWearableAction(const records::ItemSlot& slot);
    [[nodiscard]] bool IsEquippedToolOnBack() const;
    /// As of the last tick.
    [[nodiscard]] bool IsInWater() const { return _prevIsPlayerInWater; }

    // Null when the hero has no such mount.
    [[nodiscard]] SceneNode* GetMountByName(std::string_view name) const;
    [[nodiscard]] SceneNode* GetRightHand() const { return GetMountByName(PIVOT_RIGHT_HAND); }
    [[nodiscard]] SceneNode* GetBackMount() const { return GetMountByName(PIVOT_WEAPON_BACK); }

    /// Replaces what the hand holds. The callback gets the model, at once or in a later frame; it gets null
    /// when there is none to hold, or the hand was given other work meanwhile.
    void TakeTool(const std::string& assetName, const Callback<SceneNode*>& callback = {});
    void RemoveTool();
    /// False when the hand is empty or the back is taken.
    bool MoveToolToBack();
    /// Replaces what the hand holds; does nothing in the water, or with nothing on the back.
    void TakeToolFromBack();

    /// Tells the held items of a strike that lands after the delay.
    void PlayerAttacked(SceneNode& enemy, float damageDelay) const {
        OnTargetAttacked.Invoke(enemy, damageDelay);
    }
    void SetAnimatorWeaponsBool(AnimatorKey parameter, bool value) override;
    void ResetAnimatorWeapons() override;

private:
    /// What a slot shows, and where; an empty asset is nothing.
    struct SlotData {
        std::string assetName;
        std::string pivotName;

        bool operator==(const SlotData&) const = default;
    };

    void FollowWater();
    void Dress();
    [[nodiscard]] std::vector<SlotData> ReadSlots() const;
    [[nodiscard]] std::vector<SlotData> GetDiff(const std::vector<SlotData>& wanted) const;
    void DressPlayer(const SlotData& change);
    [[nodiscard]] std::vector<NameTransformTuple> GetPivots(std::string_view pivotName) const;
    [[nodiscard]] SceneNode* GetValidatedMount(const NameTransformTuple& entry) const;

    void Detach(SceneNode* mount);
    void Attach(const std::string& assetName, SceneNode* mount, const Callback<SceneNode*>& callback = {});
    void Place(SceneNode& model, SceneNode& mount);
    bool MoveHeldModels(SceneNode& from, SceneNode& to);
    void AttachWeapon(SceneNode& model, SceneNode& mount, const SceneNode& anchor);
    void RegisterComponents(SceneNode& model, SceneNode& mount);
    void UnregisterComponents(SceneNode& model);

    GameProfile& _gameProfile;
    Ref<PlayerInteractionMonitor> _monitor;
    std::shared_ptr<UpdateProcessHelper> _updater;
    std::vector<NameTransformTuple> _pivots;
    Ref<SceneNode> _modelRoot;
    Ref<AnimatorHolder> _animatorHolder;
    std::vector<SlotData> _outfitedSlots;
    std::vector<Ref<EquippedItemBeh>> _equippedItems;
    /// How often each mount was cleared, so that a model that arrives too late can be told.
    std::map<ObjectHandle, int> _detachCounts;
    bool _prevIsPlayerInWater = false;
};

} // namespace tide
