/*
 * Shows and hides the description panel as items are selected, updated or let go. `_shown` is the
 * sender now described, while `_chosen` is the last sender drawn as selected, to which the panel
 * returns after a press that chose nothing. Deselecting goes through `ItemSelected` with an empty
 * sender, so other listeners hear of it too. Each description also colours the stat texts against
 * worn equipment and rebuilds the list of recycling outputs.
 */
#include "game/ui/windows/items/description/ItemViewTapInfoManager.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "engine/text/FormatText.h"
#include "game/core/GameLog.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/player/input/TouchInputBeh.h"
#include "game/ui/WinBase.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/items/slots/ItemBeh.h"

#include <algorithm>

namespace tide {

namespace {

constexpr Color GAIN_COLOR{0, 1, 0, 1};
constexpr Color LOSS_COLOR{1, 0, 0, 1};

// These stats are judged by their sign alone, never against a worn item.
bool IsNourishment(HeroStatType type) {
    return type == HeroStatType::Health || type == HeroStatType::Water || type == HeroStatType::Food;
}

/// The value as the panel shows it: for a weapon's damage, the top of its range.
int GetShownValue(const models::StatusChange& change, const models::ItemModel* item) {
    const models::ItemActionWeapon* weapon = ItemModelExtension::GetWeaponAction(item);
    // A change of 2 to damage on a weapon that deals 5 to 10 gives 12. Other stats keep their
    // plain value.
    return change.value + (weapon && change.type == HeroStatType::Damage ? weapon->damage.max : 0);
}

// With nothing to compare to, only a value above zero is a gain. Against a worn item a tie counts
// as a gain: if the worn one gives 5, then 5 is a gain and 4 is a loss, though both are positive.
// A stat that the worn item lacks is a gain.
bool IsGain(const models::StatusChange& change, const models::ItemModel* item,
            const models::ItemModel* worn) {
    const int value = GetShownValue(change, item);
    if (!worn || IsNourishment(change.type)) {
        return value > 0;
    }
    const std::vector<models::StatusChange> wornStats = ItemModelExtension::GetAllStatuses(worn);
    const auto rival = std::ranges::find(wornStats, change.type, &models::StatusChange::type);
    return rival == wornStats.end() || value >= GetShownValue(*rival, worn);
}

bool HasEveryBit(SlotType mask, SlotType bits) {
    // Mask 6 has every bit of 2, as 6 | 2 is 6, but not of 3, as 6 | 3 is 7.
    return (mask | bits) == mask;
}

/// Whether the sender of a selection is drawn as chosen, rather than only pressed.
bool IsChosen(const Value& sender) {
    const auto* view = sender.As<Component>();
    const auto* selectable = view ? view->GetComponent<SelectableItemBeh>() : nullptr;
    return selectable && selectable->IsSelected();
}

bool IsControl(const SceneNode* hit) {
    // Looks up through the parents, since a touch may hit a picture or text inside the control.
    return hit->GetComponentInParent<Button>() || hit->GetComponentInParent<ItemBeh>();
}

} // namespace

void ItemViewTapInfoManager::SetStatusTextColor(const IItemInfo& itemInfo) {
    if (!itemInfo.GetModel()) {
        return;
    }
    const models::ItemModel* worn = FindComparisonItem(*itemInfo.GetModel());
    for (const models::StatusChange& change : itemInfo.GetChangeStatuses()) {
        // A stat that has no `StatusView` under this node has no text to colour, and is skipped.
        if (const Ref<Text>& text = _statusTextDict[change.type]) {
            text->SetColor(IsGain(change, itemInfo.GetModel(), worn) ? GAIN_COLOR : LOSS_COLOR);
        }
    }
}

void ItemViewTapInfoManager::Construct(Container& container) {
    _touchInputBeh = container.Resolve<TouchInputBeh>();
    _gameProfile = container.Resolve<GameProfile>();
}

void ItemViewTapInfoManager::OnCreate() {
    // Inactive nodes are searched too, because the panel may be hidden at this point.
    _itemDescription = GetComponentInChildren<ItemDescriptionView>(Search::IncludeInactive);
    for (const StatusView* view : GetNode().GetComponentsInChildren<StatusView>(Search::IncludeInactive)) {
        _statusTextDict[view->statType] = view->GetComponentInChildren<Text>(Search::IncludeInactive);
    }
}

const IItem* ItemViewTapInfoManager::GetShownItem() const {
    // Null while the panel is hidden, and also when the sender is not an `IItem`, so slot updates
    // do not touch the description of other views.
    return _itemDescription->GetNode().IsActiveSelf() ? _shown.As<IItem>() : nullptr;
}

void ItemViewTapInfoManager::ShowDescription(bool isShown) {
    // The panel and the optional hint take turns: one is active while the other is not.
    _itemDescription->GetNode().SetActive(isShown);
    if (hint) {
        hint->SetActive(!isShown);
    }
}

void ItemViewTapInfoManager::OnEnable() {
    ShowDescription(false);
    GlobalEvents::Ui().ItemSelected.Add({this, &ItemViewTapInfoManager::OnItemSelected});
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &ItemViewTapInfoManager::OnSlotUpdated});
    GlobalEvents::Ui().ItemPressEnded.Add({this, &ItemViewTapInfoManager::OnPressEnded});
    _touchInputBeh->FingerDownOnUi.Add({this, &ItemViewTapInfoManager::OnFingerDownOnUi});
}

void ItemViewTapInfoManager::OnDisable() {
    // Has to come before `_chosen` is cleared, since it reads the stack from there.
    LetGoOfChosenStack();
    _shown = {};
    _chosen = {};
    GlobalEvents::Ui().ItemSelected.Remove({this, &ItemViewTapInfoManager::OnItemSelected});
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &ItemViewTapInfoManager::OnSlotUpdated});
    GlobalEvents::Ui().ItemPressEnded.Remove({this, &ItemViewTapInfoManager::OnPressEnded});
    if (_touchInputBeh) {
        _touchInputBeh->FingerDownOnUi.Remove({this, &ItemViewTapInfoManager::OnFingerDownOnUi});
    }
}

/// The panel is empty when it is shown again, and would not follow a stack still drawn as chosen then.
void ItemViewTapInfoManager::LetGoOfChosenStack() {
    auto* view = _chosen.As<IItem>() ? _chosen.As<Component>() : nullptr;
    auto* selectable = view ? view->GetComponent<SelectableItemBeh>() : nullptr;
    if (selectable && selectable->IsSelected()) {
        selectable->SetSelected(false);
    }
}

void ItemViewTapInfoManager::OnItemSelected(const Value& sender, const ItemSelectedArgs& args) {
    // An empty sender means that nothing is selected. `_chosen` is kept, and `OnPressEnded` checks
    // that it is still drawn as selected before using it.
    if (!sender) {
        _shown = {};
        ShowDescription(false);
        return;
    }
    const IItemInfo* info = args.itemInfo;
    if (!info) {
        return;
    }
    _shown = sender;
    _shownImage = args.image;
    // A mere press changes `_shown` but not `_chosen`, which is what lets `OnPressEnded` go back.
    if (IsChosen(sender)) {
        _chosen = sender;
        // `itemInfo` is left out on purpose of the saved arguments; `OnPressEnded` takes it from
        // `_chosen` itself.
        _chosenArgs = {.image = args.image, .data = args.data, .extra = args.extra};
    }
    // Read before `ShowDescription`, which makes the panel active and would hide the difference.
    const bool wasShown = _itemDescription->GetNode().IsActiveSelf();
    ShowDescription(true);
    Describe(*info);
    if (!wasShown) {
        // Shown by this very event, the panel may have missed it, and would keep no count.
        _itemDescription->Describe(args.image.Get(), *info);
    }
}

/// A press that chose nothing, as a drag whether it moved anything or not, or a long tap, leaves the panel on
/// the chosen stack, if one is still chosen.
void ItemViewTapInfoManager::OnPressEnded() {
    const auto* chosen = _chosen.As<IItem>();
    // Nothing to do if no stack was chosen, the panel already shows it, it is no longer drawn as
    // selected, or it has been emptied.
    if (!chosen || _shown == _chosen || !IsChosen(_chosen) || chosen->IsEmpty()) {
        return;
    }
    // A copy, because the event below comes back to `OnItemSelected`, which assigns `_chosenArgs`
    // while the arguments are in use.
    ItemSelectedArgs args = _chosenArgs;
    args.itemInfo = chosen;
    GlobalEvents::Ui().ItemSelected.Invoke(_chosen, args);
}

// Passes an amount of 1, which `Init` shows as an empty text, and no image, which keeps the icon's
// colour. The amount and captions come from the panel's own `Describe`.
void ItemViewTapInfoManager::Describe(const IItemInfo& info) {
    // A panel that has only just been shown misses this event, and would keep the icon of an earlier item.
    _itemDescription->Init(nullptr, info.GetIconName(), info.GetName(), info.GetDescription(), 1,
                           info.GetChangeStatuses());
    // Follows `Init`, which hides all stats before setting the new ones.
    _itemDescription->ApplyItemInfo(&info);
    SetStatusTextColor(info);
    ShowItems(info);
}

/// Any slot: a stack may have moved out of the shown one.
void ItemViewTapInfoManager::OnSlotUpdated() {
    const IItem* item = GetShownItem();
    if (!item) {
        return;
    }
    // The shown stack is used up or moved away, so the selection is dropped. The event returns to
    // `OnItemSelected`, which hides the panel.
    if (item->IsEmpty()) {
        GlobalEvents::Ui().ItemSelected.Invoke({}, {});
        return;
    }
    Describe(*item);
    // Has to follow the call above, which blanks the amount text.
    _itemDescription->Describe(_shownImage.Get(), *item);
}

/// A touch on nothing of its own window: one on a popup over the window, or on its dim, leaves the choice.
void ItemViewTapInfoManager::OnFingerDownOnUi(const std::vector<SceneNode*>& hits, Vec2) {
    const auto* window = GetComponentInParent<WinBase>();
    const auto isOwn = [window](const SceneNode* hit) { return !window || hit->IsWithin(window->GetNode()); };
    // A touch on just the window's background drops the selection. If a button or an item slot is
    // also among the hits, it stays, and with no hits at all nothing happens. Without a parent
    // window every hit counts as its own.
    if (std::ranges::any_of(hits, isOwn) && std::ranges::none_of(hits, IsControl)) {
        GlobalEvents::Ui().ItemSelected.Invoke({}, {});
    }
}

// Finds the first equipped item whose slot mask covers the whole mask of `item`. One that covers
// only part of it is not compared. Null if there is none.
const models::ItemModel* ItemViewTapInfoManager::FindComparisonItem(const models::ItemModel& item) const {
    const auto& equipment = _gameProfile->GetHero().GetEquippedItems().GetItemSlots();
    const auto rival = equipment.Find([&item](const records::ItemSlot& slot) {
        return ItemSlotExtension::AnyItem(slot) &&
               HasEveryBit(slot.GetItemInSlot().GetItem()->slotMask, item.slotMask);
    });
    return rival ? rival->GetItemInSlot().GetItem() : nullptr;
}

void ItemViewTapInfoManager::ShowItems(const IItemInfo& itemInfo) {
    if (!itemTemplate) {
        GameLog::Error(this, "itemTemplate is missing");
        return;
    }
    // The list is taken out before its nodes are destroyed, so `_baseItems` is already empty when
    // `AddOutput` fills it again.
    for (const Ref<BaseItem>& output : std::exchange(_baseItems, {})) {
        output->GetNode().Destroy();
    }
    for (const auto* recycling : ItemModelExtension::GetRecycleActions(itemInfo.GetModel())) {
        // Outputs that are not meant for display, or that name no item, are left out.
        if (recycling->showInGUI && recycling->item) {
            AddOutput(*recycling);
        }
    }
}

void ItemViewTapInfoManager::AddOutput(const models::ItemActionRecycling& recycling) {
    BaseItem& output = *itemTemplate->Instantiate({.parent = itemsParent.Get()}).GetComponent<BaseItem>();
    const auto [min, max] = recycling.count;
    output.SetImage(ItemModelExtension::GetIconName(recycling.item, 1));
    // A count from 2 to 2 reads "2", and one from 1 to 3 reads "1-3".
    output.SetText(min == max ? std::to_string(min) : FormatText("{0}-{1}", min, max));
    // Remembered so that the next `ShowItems` can destroy it.
    _baseItems.emplace_back(output);
}

} // namespace tide
