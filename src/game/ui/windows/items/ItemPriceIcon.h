#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/items/Ingredient.h"

#include <optional>

namespace tide {

class BaseItem;
class DesignModelFactory1;
class InventoryController;

/// One line of a price, in red when the hero is short of it. It shows what the `DesignModelFactory1` on its
/// node is handed, or what `Spawn` is given, and keeps a copy.
class ItemPriceIcon final : public Component {
public:
    void Spawn(const models::Ingredient& ingredient);
    void Refresh();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnSpawned(Component& sender, const models::DesignModel* model);
    void OnDespawned() { _data.reset(); }

    Ref<DesignModelFactory1> _factory;
    Ref<BaseItem> _baseItem;
    Ref<InventoryController> _inventoryController;
    std::optional<models::Ingredient> _data;
};

} // namespace tide
