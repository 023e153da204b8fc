/*
 * Declares a pooled tab that is given its window and category at spawn and gives both up at
 * despawn, while its sibling components are found once and kept.
 */
#pragma once

#include "engine/inject/PooledFactory.h"
#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class BaseItem;
class SelectableItemBeh;
class WinShop;

/// One tab of the shop.
class ShopCategoryButton final : public Component, public Poolable {
public:
    using Factory = PooledFactory<ShopCategoryButton, WinShop&, const models::StoreCategory*>;

    // Must be matched by OnDespawned before the tab is used again.
    void OnSpawned(WinShop& wnd, const models::StoreCategory* category);
    [[nodiscard]] std::string GetCategoryName() const;
    [[nodiscard]] std::string GetCategoryId() const;
    /// Selects it, as a tap would.
    void OnClick();

private:
    void Construct(Container& container) override;
    void OnDespawned() override;
    void Refresh();
    void OnItemSelected(const Component& sender, bool isSelected);

    // Null while the tab rests in the pool; the name and identifier are then empty.
    const models::StoreCategory* _category = nullptr;
    Ref<WinShop> _wnd;
    Ref<SelectableItemBeh> _selectable;
    Ref<BaseItem> _baseItem;
};

} // namespace tide
