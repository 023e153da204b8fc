/*
 * Draws an ingredient's icon and count, and marks the count when the inventory cannot cover it.
 * Data arrives through `Spawn`, called directly or from the factory's `Spawned` event.
 */
#include "game/ui/windows/items/ItemPriceIcon.h"

#include "engine/inject/Container.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/GenericFactory1.h"

namespace tide {

void ItemPriceIcon::Spawn(const models::Ingredient& ingredient) {
    _data = ingredient;
    Refresh();
}

void ItemPriceIcon::Refresh() {
    // Without an item the earlier drawing stays as it is.
    if (!_data || !_data->item) {
        return;
    }
    _baseItem->SetImage(_data->item->iconName);
    _baseItem->SetText(std::to_string(_data->count));
    _baseItem->ShowTextShort(!_inventoryController->IsResourceEnough(*_data));
}

void ItemPriceIcon::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
    _baseItem = GetComponentInChildren<BaseItem>(Search::IncludeInactive);
    _factory = GetComponent<DesignModelFactory1>();
}

void ItemPriceIcon::OnCreate() {
    // The factory is optional; a node without one is filled through `Spawn`.
    if (_factory) {
        _factory->Subsribe({this, &ItemPriceIcon::OnSpawned}, {this, &ItemPriceIcon::OnDespawned});
    }
}

void ItemPriceIcon::OnSpawned(Component&, const models::DesignModel* model) {
    // Cleared first, so a model that is not an ingredient leaves no old price for a later
    // `Refresh` to draw.
    _data.reset();
    if (const auto* ingredient = dynamic_cast<const models::Ingredient*>(model)) {
        Spawn(*ingredient);
    }
}

} // namespace tide
