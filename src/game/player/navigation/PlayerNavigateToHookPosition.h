#pragma once

#include "game/data/Vector2i.h"
#include "game/player/navigation/PlayerNavigateTo.h"

#include <optional>

namespace tide {

class GameRaft;
class ICanInteract;
class IItemData;
class InventoryController;
class Validator;

/// Walks to where tapped loot can be hooked from, then selects it.
class PlayerNavigateToHookPosition final : public PlayerNavigateTo {
public:
    static constexpr int MAX_SCAN_DEPTH = 5; ///< Cells around the loot.

    Link<Validator> playerLineOfSightValidator{this, "playerLineOfSightValidator"};
    /// Prefers the cell nearest to the hero over the one nearest to the loot.
    bool takeNearestCell = false;

    /// The loot that the hero is walking to throw at, if any.
    [[nodiscard]] const SceneNode* GetQuarry() const { return IsWalking() ? _targetNode.Get() : nullptr; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void OnSceneNodeWasPicked(const Value& picked) override;
    void OnInteraction() override;
    [[nodiscard]] bool IsTargetReachedPredicate() const override;

    void WalkToward(IItemData& itemData, SceneNode& loot);
    void WalkCloser();
    void Notify(const Ref<IItemData>& itemData) const;
    void Watch(ICanInteract* loot);
    void OnStateChanged(ICanInteract& loot, bool isActive);

    [[nodiscard]] bool CanThrowAt(SceneNode& loot) const;
    [[nodiscard]] bool HasClearThrow(SceneNode& loot) const;
    [[nodiscard]] std::optional<Vector2i> FindCellToStop(Vec3 target) const;

    Ref<GameRaft> _gameRaft;
    Ref<InventoryController> _inventoryController;
    float _hookDistance = 0;

    Ref<SceneNode> _targetNode;
    Ref<IItemData> _itemData;
    Ref<ICanInteract> _watched;
    bool _foundValidCell = false;
    std::optional<Vec3> _lastWalkEnd; ///< Of the walks after the loot that left it out of sight.
};

} // namespace tide
