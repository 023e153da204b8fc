/*
 * Draws a store lot and carries its purchase from the tap to the notices. Refresh fills the lot
 * from its data, and inventory updates afterwards change only whether its button can be pressed. A
 * tap starts a PurchaseTally, which listens to pick-ups and compares the mail before and after,
 * and then asks for the purchase. The result returns to OnPurchaseComplete with the tally put into
 * words, and there decides which popups open.
 */
#include "game/ui/windows/shop/ShopLot.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/OfferEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/mail/MailBoxController.h"
#include "game/services/offers/StoreOfferExtension.h"
#include "game/services/shop/StoreItemExtension.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/BaseItem.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tide {

namespace {

/// The count of an item that wears out is its durability, which is not shown.
std::string DescribeCount(const models::Ingredient& ingredient) {
    return ItemModelExtension::HasDurabilityAction(ingredient.item) ? "" : std::to_string(ingredient.count);
}

void Open(PopupConfig& popup) {
    GlobalEvents::Ui().OpenWindow.Invoke(popup.GetWindowType(), &popup);
}

using Tally = std::vector<std::pair<const models::ItemModel*, int>>;

// Repeated kinds are added together: 12 planks and then 8 give one entry of 20. Kinds keep the
// order in which they first came, and a null item or a count below 1 is ignored.
void Count(Tally& tally, const models::ItemModel* item, int count) {
    if (!item || count <= 0) {
        return;
    }
    const auto known = std::ranges::find(tally, item, &Tally::value_type::first);
    if (known == tally.end()) {
        tally.emplace_back(item, count);
    } else {
        known->second += count;
    }
}

/// "20 Planks, 9 Gold", each kind once; a thing that wears out is named alone.
std::string Describe(const Tally& tally) {
    std::string listing;
    for (const auto& [item, count] : tally) {
        listing += (listing.empty() ? "" : ", ") + ItemModelExtension::GetCountedName(item, count);
    }
    return listing;
}

/// Notes what reaches the hero's inventories and what goes to the Mail while it lives, so that a purchase
/// can name what it gave: a lucky dip's draw, and no gold but what came in.
class PurchaseTally final : public Object {
public:
    // The mail present at the start is remembered by address only. DescribeMail compares these
    // addresses and does not read through them, so a delivery taken in the meantime does no harm.
    PurchaseTally() {
        for (const auto& entry : InjectHelper::GetMailBoxController()->GetAllMail()) {
            _mailBefore.push_back(entry.get());
        }
        GlobalEvents::Inventory().ItemPickedUp.Add({this, &PurchaseTally::OnItemPickedUp});
    }
    // The handler points at this object, which lives only as long as the purchase, so it must be
    // removed here.
    ~PurchaseTally() override {
        GlobalEvents::Inventory().ItemPickedUp.Remove({this, &PurchaseTally::OnItemPickedUp});
    }

    [[nodiscard]] std::string DescribeBag() const { return Describe(_bag); }

    /// The deliveries that came since it began.
    [[nodiscard]] std::string DescribeMail() const {
        Tally mailed;
        for (const auto& entry : InjectHelper::GetMailBoxController()->GetAllMail()) {
            // With delivery A there at the start and A and B there now, only B is counted.
            if (std::ranges::find(_mailBefore, entry.get()) == _mailBefore.end()) {
                const auto& content = entry->GetItemInSlot();
                Count(mailed, content.GetItem(), content.GetCount());
            }
        }
        return Describe(mailed);
    }

private:
    void OnItemPickedUp(const models::ItemModel* item, int count) { Count(_bag, item, count); }

    Tally _bag;
    std::vector<const records::ItemSlot*> _mailBefore;
};

} // namespace

void ShopLotHeader::SetHeader(std::string_view name) {
    headerText->SetText(name);
}

void ShopItemView::Refresh() {
    if (!GetModel()) {
        _baseItem->SetEmpty();
        return;
    }
    _baseItem->SetImage(GetIconName());
    _baseItem->SetText(DescribeCount(*_data));
}

void ShopLot::Refresh() {
    // OnEnable also calls this, and the lot may have no data at that time.
    if (!_data) {
        return;
    }
    header->SetHeader(_data->name.GetValue());
    SetIconAndDescription();
    SetBadge(_data->badge);
    SetButton();
    openOfferWndButton->GetNode().SetActive(StoreOfferExtension::FindOfferOf(_data) != nullptr);
}

void ShopLot::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void ShopLot::OnCreate() {
    openOfferWndButton->onClick.Add({this, &ShopLot::OnClickOfferWndButton});
}

// The redraw makes up for the inventory updates missed while the lot was disabled.
void ShopLot::OnEnable() {
    Refresh();
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &ShopLot::OnItemInSlotUpdated});
}

void ShopLot::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &ShopLot::OnItemInSlotUpdated});
}

// The listeners belong to one use of the pooled lot and must not hear the purchases of the next.
void ShopLot::OnDespawned() {
    GenericFactory1::OnDespawned();
    OnPurchased.Clear();
}

void ShopLot::SetIconAndDescription() {
    baseItem->SetImage(_data->icon);
    // A number is shown only for a lot of a single ingredient: one of 20 planks shows "20", while
    // a bundle of two kinds shows none.
    baseItem->SetText(_data->items.size() == 1 ? DescribeCount(_data->items.front()) : "",
                      _data->description.GetValue());
}

void ShopLot::SetBadge(const models::StoreBadge& look) {
    badge->SetActive(look.visible);
    if (look.visible) {
        badgeText->SetText(_localizer->GetText(look.text));
    }
}

// Runs again at each Refresh, so the button is cleared before its listener and look are set anew.
void ShopLot::SetButton() {
    buttonView->Clear();
    buttonView->SetButtonSprite(buttonSprite.Get());
    FollowWhatCanBePaid();
    buttonView->AddListener({this, &ShopLot::OnClick});
    // An empty price means a free lot, and it must return here because front() needs an element.
    if (_data->price.empty()) {
        buttonView->SetText(_localizer->GetText("FREE"));
        return;
    }
    // Only the first ingredient of the price is displayed, though FollowWhatCanBePaid checks the
    // whole price.
    const models::Ingredient& price = _data->price.front();
    buttonView->SetIconSprite(ItemModelExtension::GetIconName(price.item, price.count));
    buttonView->SetText(std::to_string(price.count));
}

void ShopLot::FollowWhatCanBePaid() {
    if (_data) {
        buttonView->SetInteractable(_inventoryController->IsResourcesEnough(_data->price));
    }
}

// The slot that changed does not matter, since any change may make the price payable or not.
void ShopLot::OnItemInSlotUpdated(std::shared_ptr<records::ItemInSlot> /*content*/) {
    FollowWhatCanBePaid();
}

void ShopLot::OnClick() {
    // Blocks a second tap while the purchase runs. OnPurchaseComplete sets the button again by
    // what can be paid.
    buttonView->SetInteractable(false);
    // Must exist before the purchase starts, or the first items would go unnoticed. The callback
    // reads it by reference, so it has to run before this method returns.
    const PurchaseTally given;
    StoreItemExtension::Purchase(*_data, {this, [this, &given](InventoryError result) {
                                              OnPurchaseComplete(result, given.DescribeBag(),
                                                                 given.DescribeMail());
                                          }});
}

// Only NotEnoughResources ends without a notice; any other result is announced as a purchase.
void ShopLot::OnPurchaseComplete(InventoryError result, const std::string& received,
                                 const std::string& mailed) {
    FollowWhatCanBePaid();
    if (result == InventoryError::NotEnoughResources) {
        return;
    }
    OnPurchased.Invoke();
    // The notice is shared by every lot, so it is written afresh for each purchase.
    purchaseSuccessPopupConfig->SetDescription(
        received.empty() ? _localizer->GetText("SHOP_PURCHASED_PLAIN_DESC")
                         : FormatText(_localizer->GetText("SHOP_PURCHASED_DESC"), received),
        true);
    Open(*purchaseSuccessPopupConfig);
    // With "20 Planks" received and "5 Gold" mailed, the first notice names the planks and this
    // one names both. If nothing reached the bag, the first is the plain text and this one lists
    // the mail alone.
    if (result == InventoryError::SomeResourcesSentByMail) {
        // It shows over the notice of the purchase, so it names what reached the bag as well.
        chekMailPopupConfig->SetDescription(
            received.empty() ? FormatText(_localizer->GetText("SHOP_ALL_MAILED_DESC"), mailed)
                             : FormatText(_localizer->GetText("SHOP_PART_MAILED_DESC"), received, mailed),
            true);
        Open(*chekMailPopupConfig);
    }
}

void ShopLot::OnClickOfferWndButton() {
    GlobalEvents::Offers().StoreItemOfferButton.Invoke(_data);
}

// The base takes the lot first, and then one pooled icon is created for each of its ingredients.
void ShopLotBigWithIcons::OnSpawned(const models::StoreItem* const& lot) {
    ShopLot::OnSpawned(lot);
    TransformExtensions::Fill(
        *iconsContainer,
        lot->items, [this](const auto& item) -> auto& { return _itemFactory->Create(item); });
}

void ShopLotBigWithIcons::Construct(Container& container) {
    // The base resolves the inventory and the localizer that the inherited drawing uses, so it
    // must be called too.
    ShopLot::Construct(container);
    _itemFactory = container.Resolve<RecipeItemBase::Factory>();
}

} // namespace tide
