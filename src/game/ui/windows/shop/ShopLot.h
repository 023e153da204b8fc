#pragma once

#include "game/core/InventoryError.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/GenericFactory1.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

namespace tide {

class ButtonView;
class ILocalizationManager;
class MyButton;
class PopupConfig;
class Text;

/// The name over a lot.
class ShopLotHeader final : public Component {
public:
    Link<Text> headerText{this, "headerText"};

    void SetHeader(std::string_view name);
};

/// One of the items that a lot or an offer holds.
class ShopItemView final : public RecipeItemBase {
public:
    void Refresh() override;
};

/// A card that sells one store item. Its layouts are the classes derived from it.
class ShopLot : public GenericFactory1<const models::StoreItem*> {
public:
    using Factory = FactoryOf<ShopLot>;

    Link<ShopLotHeader> header{this, "header"};
    /// The icon, the count and the description.
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<SceneNode> badge{this, "badge"};
    Link<Text> badgeText{this, "badgeText"};
    Link<ButtonView> buttonView{this, "buttonView"};
    Link<Sprite> buttonSprite{this, "buttonSprite"};
    /// Shown on a lot that an offer holds.
    Link<MyButton> openOfferWndButton{this, "openOfferWndButton"};
    Link<PopupConfig> purchaseSuccessPopupConfig{this, "purchaseSuccessPopupConfig"};
    Link<PopupConfig> chekMailPopupConfig{this, "chekMailPopupConfig"};

    /// Cleared when the lot goes back to its pool.
    Event<> OnPurchased;

    void Refresh() override;

protected:
    void Construct(Container& container) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDespawned() override;

    void SetIconAndDescription();
    void SetBadge(const models::StoreBadge& look);
    void SetButton();
    /// Bright exactly while the hero can pay the price, which a purchase here or anything that reaches or
    /// leaves his inventories changes.
    void FollowWhatCanBePaid();
    void OnItemInSlotUpdated(std::shared_ptr<records::ItemInSlot> content);
    void OnClick();
    /// `received` is what reached the hero's inventories and `mailed` what went to the Mail, each kind once,
    /// in the order it came.
    void OnPurchaseComplete(InventoryError result, const std::string& received, const std::string& mailed);
    void OnClickOfferWndButton();

    Ref<ILocalizationManager> _localizer;
    Ref<InventoryController> _inventoryController;
};

/// A narrow lot: an icon and a count.
class ShopLotSmall final : public ShopLot {};

/// A wide lot with a description.
class ShopLotBig final : public ShopLot {};

/// A wide lot that shows each of its items.
class ShopLotBigWithIcons final : public ShopLot {
public:
    Link<SceneNode> iconsContainer{this, "iconsContainer"};

    void OnSpawned(const models::StoreItem* const& lot) override;

private:
    void Construct(Container& container) override;

    Ref<RecipeItemBase::Factory> _itemFactory;
};

} // namespace tide
