#pragma once

#include "engine/inject/PooledFactory.h"
#include "engine/scene/Component.h"
#include "game/data/models/items/Ingredient.h"
#include "game/ui/windows/items/ItemInfo.h"

#include <optional>

namespace tide {

class BaseItem;
class InventoryController;
class Sprite;

/// Base of the pooled views of one ingredient, of which it keeps a copy. The pool's template decides which
/// kind a window gets.
class RecipeItemBase : public Component, public Poolable, public IItemInfo {
public:
    using Factory = PooledFactory<RecipeItemBase, const models::Ingredient&>;

    void OnSpawned(const models::Ingredient& ingredient) { SetData(ingredient); }
    void SetData(const models::Ingredient& ingredient);
    virtual void Refresh() = 0;

    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] int GetAmount() const override { return _data ? _data->count : 0; }

protected:
    void Construct(Container& container) override;
    void OnDespawned() override { _data.reset(); }

    Ref<BaseItem> _baseItem;
    std::optional<models::Ingredient> _data;
};

/// An ingredient as the count held over the count needed, on green or red. It follows the inventory.
class RecipeItemBeh final : public RecipeItemBase {
public:
    Link<Sprite> bgGreen{this, "bgGreen"};
    Link<Sprite> bgRed{this, "bgRed"};

    void Refresh() override;
    /// Whether the player holds enough.
    [[nodiscard]] bool IsActive() const { return _isActive; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<InventoryController> _inventoryController;
    bool _isActive = false;
};

} // namespace tide
