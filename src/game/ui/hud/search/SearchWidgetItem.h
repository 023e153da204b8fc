/*
 * Declares the view for one found stack, which also serves as the item info for whatever asks
 * about it through IItemInfo.
 */
#pragma once

#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/GenericFactory1.h"
#include "game/ui/windows/items/ItemInfo.h"

namespace tide {

class BaseItem;
class InventoryController;
class MyButton;

/// One stack that a search has found. A tap takes it.
class SearchWidgetItem final : public GenericFactory1<std::shared_ptr<records::ItemSlot>>, public IItemInfo {
public:
    using Factory = FactoryOf<SearchWidgetItem>;

    // Shown only for items that have a research action.
    Link<SceneNode> blueprintIcon{this, "blueprintIcon"};
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<MyButton> button{this, "button"};

    void Refresh() override;
    // Null while the view has no slot, so callers must check it.
    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] int GetAmount() const override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void Take();

    Ref<InventoryController> _inventoryController;
};

} // namespace tide
