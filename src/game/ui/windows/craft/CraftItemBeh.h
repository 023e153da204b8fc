#pragma once

#include "game/ui/windows/items/GenericFactory1.h"
#include "game/ui/windows/items/ItemInfo.h"

namespace tide {

class BaseItem;
class CraftItemNotificator;
class GameRaft;
class ProductionController;
class SelectableItemBeh;

/// One recipe in a list, which describes what the recipe makes.
class CraftItemBeh final : public GenericFactory1<const models::RecipeModel*>, public IItemInfo {
public:
    using Factory = FactoryOf<CraftItemBeh>;

    Link<SceneNode> lockImage{this, "lockImage"};

    void Refresh() override;
    /// Selects it, as a tap would.
    void OnClick();
    [[nodiscard]] bool Compare(const models::RecipeModel* recipe) const;
    void SetInteractable(bool isInteractable);
    void Deselect();
    /// How many of the construction stand on the raft, of how many; empty for anything else.
    [[nodiscard]] std::string GetLimit() const;

    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] int GetAmount() const override;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelected(const Component& sender, bool isSelected);

    Ref<SelectableItemBeh> _selectableItem;
    Ref<BaseItem> _baseItem;
    Ref<CraftItemNotificator> _notificator;
    Ref<ProductionController> _productionController;
    Ref<GameRaft> _gameRaft;
};

} // namespace tide
