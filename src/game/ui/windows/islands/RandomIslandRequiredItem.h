#pragma once

#include "game/ui/windows/items/RecipeItemBeh.h"

namespace tide {

/// An item that a trip takes, on green while the hero holds enough of it and on red otherwise.
class RandomIslandRequiredItem final : public RecipeItemBase {
public:
    Link<Sprite> bgGreen{this, "bgGreen"};
    Link<Sprite> bgRed{this, "bgRed"};

    void Refresh() override;
    /// Whether the hero holds enough.
    [[nodiscard]] bool IsActive() const { return GetModel() && CountMissing() <= 0; }
    /// Hands the hero what is missing.
    void AddNeededItemAmount();

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] int CountMissing() const;

    Ref<InventoryController> _inventoryController;
};

} // namespace tide
