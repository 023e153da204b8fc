#pragma once

#include "game/data/models/items/Ingredient.h"
#include "game/ui/windows/items/GenericFactory1.h"
#include "game/ui/windows/items/ItemInfo.h"

#include <optional>

namespace tide {

class BaseItem;
class MyButton;
class Sprite;

/// An item's picture, which tells about the item when it is tapped.
class ItemIcon final : public GenericFactory1<const models::ItemModel*>, public IItemInfo {
public:
    using Factory = FactoryOf<ItemIcon>;

    bool showInfoPopUp = true;

    void Refresh() override;

    [[nodiscard]] const models::ItemModel* GetModel() const override { return _data; }
    [[nodiscard]] std::string GetIconName() const override { return GetPlainIconName(); }
    /// The item's full stack.
    [[nodiscard]] int GetAmount() const override;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<BaseItem> _baseItem;
    Ref<MyButton> _button;
};

/// An item's picture with a count: a reward, a lot's content. It keeps a copy of the ingredient.
class ItemIconWithAmount : public GenericFactory1<std::optional<models::Ingredient>>, public IItemInfo {
public:
    using Factory = FactoryOf<ItemIconWithAmount>;

    bool showInfoPopUp = true;
    Callback<> onClicked;

    void Refresh() override;
    void SetBg(Sprite* sprite);
    void ResetBg();

    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] std::string GetIconName() const override { return GetPlainIconName(); }
    /// The item's full stack, not the ingredient's count.
    [[nodiscard]] int GetAmount() const override;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<BaseItem> _baseItem;
    Ref<MyButton> _button;
};

/// One of a vending machine's wares.
class VendingItemBeh final : public ItemIconWithAmount {
public:
    using Factory = FactoryOf<VendingItemBeh>;

    Link<SceneNode> soldObject{this, "soldObject"};

    void SetSoldVisible(bool isVisible) { soldObject->SetActive(isVisible); }
};

} // namespace tide
