#pragma once

#include "game/ui/windows/items/GenericFactory1.h"

#include <string>
#include <vector>

namespace tide {

class BaseItem;
class SelectableItemBeh;

/// One tab of the craft window.
class CraftCategoryButton final : public GenericFactory1<const models::StoreCategory*> {
public:
    using Factory = FactoryOf<CraftCategoryButton>;

    Event<CraftCategoryButton&> ButtonClickedEvent;
    Event<> CategoryDataUpdated;

    void Refresh() override;
    /// Selects it, as a tap would.
    void Select();
    /// The recipes of its category.
    [[nodiscard]] const std::vector<const models::RecipeModel*>& GetModels() const { return _models; }
    [[nodiscard]] std::string GetName() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnSelected(const Component& sender, bool isSelected);

    Ref<BaseItem> _baseItem;
    Ref<SelectableItemBeh> _selectableItem;
    std::vector<const models::RecipeModel*> _models;
};

} // namespace tide
