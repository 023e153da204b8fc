/*
 * Fills a panel with an item's texts, icon, amount and stats. `ItemSelected` events reach
 * `Describe` while the panel is enabled, and other code may call it directly. `Describe` draws the
 * common part with `Init`, adds weapon damage, and last decides what the amount text means and
 * which caption goes with it.
 */
#include "game/ui/windows/items/description/ItemDescriptionView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/events/UiEvents.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/windows/craft/CraftItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void ItemDescriptionViewBase::Init(const Image* image, const std::string& iconName, std::string_view itemName,
                                   std::string_view description, int amount,
                                   std::span<const models::StatusChange> changeStatuses) {
    baseItem->SetImage(iconName);
    baseItem->SetText(itemName, description);
    // Without an image the icon keeps the colour it had.
    if (image) {
        baseItem->SetImageColor(image->GetColor());
    }
    // A single item shows no number: 1 gives an empty text, 3 gives "3".
    amountText->SetText(amount > 1 ? std::to_string(amount) : "");
    ShowChangeInStats(changeStatuses);
}

void ItemDescriptionViewBase::ShowChangeInStats(std::span<const models::StatusChange> changeStatuses) {
    // Hidden first, so stats of the item described before do not linger.
    heroStats->HideAll();
    for (const models::StatusChange& change : changeStatuses) {
        heroStats->SetStat(change.type, change.value);
    }
}

// Call it after `Init`, whose `HideAll` would otherwise wipe the damage range. Null info and items
// without a weapon action add nothing.
void ItemDescriptionViewBase::ApplyItemInfo(const IItemInfo* info) {
    if (const auto* weapon = info ? ItemModelExtension::GetWeaponAction(info->GetModel()) : nullptr) {
        heroStats->AddRangeValues(HeroStatType::Damage, weapon->damage.min, weapon->damage.max);
    }
}

void ItemDescriptionView::OnEnable() {
    GlobalEvents::Ui().ItemSelected.Add({this, &ItemDescriptionView::OnItemSelected});
}

void ItemDescriptionView::OnDisable() {
    GlobalEvents::Ui().ItemSelected.Remove({this, &ItemDescriptionView::OnItemSelected});
}

void ItemDescriptionView::Describe(const Image* image, const IItemInfo& info) {
    Init(image, info.GetIconName(), info.GetName(), info.GetDescription(), info.GetAmount(),
         info.GetChangeStatuses());
    ApplyItemInfo(&info);
    const auto* recipe = dynamic_cast<const CraftItemBeh*>(&info);
    const std::string limit = recipe ? recipe->GetLimit() : "";
    // A recipe's limit replaces the amount that `Init` wrote, even when it is empty: amount 4 with
    // no limit ends as an empty text with the limit caption hidden.
    if (recipe) {
        amountText->SetText(limit);
    }
    limitCaption->SetActive(!limit.empty());
    // The count of an item that wears down is the wear it has left, not how many there are.
    wearCaption->SetActive(!recipe && ItemModelExtension::HasDurabilityAction(info.GetModel()) &&
                           !amountText->GetText().empty());
}

void ItemDescriptionView::OnItemSelected(const Value&, const ItemSelectedArgs& args) {
    // A selection without item info leaves the panel as it is.
    if (args.itemInfo) {
        Describe(args.image.Get(), *args.itemInfo);
    }
}

} // namespace tide
