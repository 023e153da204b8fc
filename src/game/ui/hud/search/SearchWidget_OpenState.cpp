/*
 * Lists what a searched chest holds and lets the player take it all. OnEnter subscribes to the
 * chest's inventory, and each change there fills the list again and fits the viewport to it. The
 * first failed attempt to take everything sets _takeAllItemsFailed and reports what was left; the
 * next tap then opens the chest window, unless the contents have changed in between.
 */
#include "game/ui/hud/search/SearchWidget_OpenState.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/tween/Tween.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/containers/ChestSceneObject.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float SLIDE_DELAY_SECONDS = 0.35f;
constexpr float SLIDE_SECONDS = 1;

/// One report for each kind of item, in the order in which they first appear.
void ReportLeftovers(const records::Inventory& inventory) {
    std::vector<const models::ItemModel*> reported;
    for (const auto& slot : inventory.GetItemSlots()) {
        const models::ItemModel* item = slot->GetItemInSlot().GetItem();
        // Slots of 5 wood, 2 stone and 3 wood give two reports, 8 wood and 2 stone. Empty slots
        // are passed over.
        if (ItemSlotExtension::AnyItem(*slot) && std::ranges::find(reported, item) == reported.end()) {
            reported.push_back(item);
            GlobalEvents::Inventory().ItemNotPickedUp.Invoke(
                item, InventoryExtension::GetItemsCount(inventory, item));
        }
    }
}

} // namespace

void SearchWidget_OpenState::Construct(Container& container) {
    _searchWidgetItemFactory = container.Resolve<SearchWidgetItem::Factory>();
    // Must be read before RebuildLayout first runs, since that overwrites the preferred size with
    // a possibly smaller one.
    _maxViewportSize = viewportLayoutElement->GetPreferredSize();
}

void SearchWidget_OpenState::OnCreate() {
    // Clears whatever the container already holds, so that only found items appear in it.
    TransformExtensions::RemoveChildren(itemContainer->GetNode());
    button->Subscribe({this, &SearchWidget_OpenState::TakeAll});
}

ISearchableSceneObject* SearchWidget_OpenState::GetTarget() const {
    return _chest.Get();
}

void SearchWidget_OpenState::OnEnter(ISearchableSceneObject& object) {
    auto* chest = dynamic_cast<ChestSceneObject*>(&object);
    if (!chest) {
        return;
    }
    // Has to come before _chest changes, as it unsubscribes from the old one. It also keeps the
    // same chest, entered again, from being subscribed to twice.
    StopListening();
    _chest = chest;
    GetNode().SetActive(chest->HasItems());
    if (!chest->HasItems()) {
        return;
    }
    // The failure is remembered only for the same chest. TakeAll depends on this: it sets the flag
    // and then enters the chest again.
    if (_prevChest != _chest) {
        _prevChest = _chest;
        _takeAllItemsFailed = false;
    }
    chest->GetInventory()->SubscribeForChanges({this, &SearchWidget_OpenState::OnInventoryChanged});
    PopulateScroll();
}

void SearchWidget_OpenState::OnExit() {
    StopListening();
    _chest = nullptr;
    GetNode().SetActive(false);
}

void SearchWidget_OpenState::StopListening() {
    if (_chest && _chest->GetInventory()) {
        _chest->GetInventory()->UnsubscribeFromChanges({this, &SearchWidget_OpenState::OnInventoryChanged});
    }
}

void SearchWidget_OpenState::OnInventoryChanged() {
    // With other contents, taking everything is worth another try.
    _takeAllItemsFailed = false;
    if (_chest) {
        PopulateScroll();
    }
}

void SearchWidget_OpenState::PopulateScroll() {
    auto slots = _chest->GetInventory()->GetItemSlots().ToVector();
    // An item view disposes of itself when its slot is empty, so such slots get none.
    std::erase_if(slots, [](const auto& slot) { return !ItemSlotExtension::AnyItem(*slot); });
    TransformExtensions::Fill(
        itemContainer->GetNode(),
        slots, [this](const auto& slot) -> auto& { return _searchWidgetItemFactory->Create(slot); });
    RebuildLayout();
}

void SearchWidget_OpenState::RebuildLayout() {
    // A slide left from the last fill would move the container away from the start position set
    // next.
    Tweens::Kill(*itemContainer);
    itemContainer->SetAnchoredPosition({});
    const float width = Layout::Measure(*itemContainer, HORIZONTAL).preferred;
    // The viewport shrinks to narrow content but never exceeds its first width. With a limit of
    // 300, content of 200 gives 200 and no slide; content of 420 gives 300, and the container
    // slides by the excess of 120.
    viewportLayoutElement->SetPreferredSize({std::min(width, _maxViewportSize.x), _maxViewportSize.y});

    if (const float excess = width - _maxViewportSize.x; excess > 0) {
        Tweens::To(*itemContainer, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition,
                   {excess, 0}, SLIDE_SECONDS)
            .SetDelay(SLIDE_DELAY_SECONDS)
            .SetEase(Ease::OutQuart);
    }
}

void SearchWidget_OpenState::TakeAll() {
    // Collecting changes the inventory and may lead to OnExit, which clears _chest, so the chest
    // is held here.
    const Ref<ChestSceneObject> chest = _chest;
    if (!chest || !chest->GetInventory()) {
        return;
    }
    if (_takeAllItemsFailed) {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Chest, chest);
    } else if (!chest->AutoCollectAllItems()) {
        // Set after the attempt, because a partial collection can call OnInventoryChanged, which
        // resets it.
        _takeAllItemsFailed = true;
        OnEnter(*chest);
        ReportLeftovers(*chest->GetInventory());
    }
}

} // namespace tide
