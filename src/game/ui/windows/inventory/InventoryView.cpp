/*
 * Draws the hero's pockets and bag as two grids of slot views, topped up with filler places.
 * `Draw` rebuilds both; while the view is enabled, `BagUpdated` redraws the backpack alone, and a
 * pocket gained from an advertisement redraws the pockets alone. Disabling the view drops its
 * subscriptions and empties the grids.
 */
#include "game/ui/windows/inventory/InventoryView.h"

#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/GameProfile.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/windows/items/description/UseInfoDiscardButtonsView.h"

namespace tide {

namespace {

// Counts the children already there, so it has to run after the real slots are drawn. A grid that
// is full gets nothing.
void FillUp(SceneNode& grid, int placeCount, const Template& filler) {
    while (grid.GetChildCount() < placeCount) {
        filler.Instantiate({.parent = &grid});
    }
}

} // namespace

void InventoryView::Draw() {
    Clear();
    DrawPockets();
    DrawBackpack();
}

void InventoryView::Clear() {
    // When the window is destroyed, its parts may have gone first.
    if (!pockets || !backpack) {
        return;
    }
    TransformExtensions::RemoveChildren(*pockets);
    TransformExtensions::RemoveChildren(*backpack);
    if (_useInfoDiscardButtonsView) {
        _useInfoDiscardButtonsView->Clear();
    }
}

void InventoryView::OnAddNewSlot() {
    RewardedAdsManager::ShowRewardedAd({this, &InventoryView::AddPocket}, RewardedAdPlacement::PocketSlot);
}

void InventoryView::LockForExchange(bool setLocked) {
    // Works on the views drawn at this moment; views created by a later redraw are not touched by
    // it.
    for (const SceneNode* grid : {pockets.Get(), backpack.Get()}) {
        for (IItem* item : grid->GetComponentsInChildren<IItem>(Search::IncludeInactive)) {
            item->SetLockedForExchange(setLocked);
        }
    }
}

void InventoryView::Construct(Container& container) {
    _itemSlotFactory = container.Resolve<ItemSlotBeh::Factory>();
    _gameConfig = &container.Resolve<const models::GameConfig>();
    _gameProfile = container.Resolve<GameProfile>();
    _useInfoDiscardButtonsView = GetComponentInChildren<UseInfoDiscardButtonsView>(Search::IncludeInactive);
}

void InventoryView::OnEnable() {
    _tokens.push_back(MessageHub::Subscribe<BagUpdated>({this, &InventoryView::DrawBackpack}));
}

void InventoryView::OnDisable() {
    MessageHub::Unsubscribe(_tokens);
    Clear();
}

void InventoryView::AddPocket() {
    InventoryExtension::AddOneNewSlot(_gameProfile->GetHero().GetInventory());
    // The reward may arrive after the window has closed. The pocket is added in any case, but
    // drawn only if the view is in use.
    if (IsActiveAndEnabled()) {
        DrawPockets();
    }
}

void InventoryView::DrawPockets() {
    DrawSlots(*pockets, _gameProfile->GetHero().GetInventory());
    const int placeCount = _gameConfig->hero->inventoryMaxSize;
    // With 5 pockets and a maximum of 8, this adds one place that can be gained, making 6, and the
    // next line adds 2 locked ones. With all 8 owned, the minimum is 8 and neither adds any.
    FillUp(*pockets, std::min(pockets->GetChildCount() + 1, placeCount), *addSlotItem);
    FillUp(*pockets, placeCount, *lockedItem);
}

void InventoryView::DrawBackpack() {
    DrawSlots(*backpack, _gameProfile->GetHero().GetBag());
    FillUp(*backpack, BACKPACK_PLACES, *backPackGhostSlot);
}

void InventoryView::DrawSlots(SceneNode& grid, const records::Inventory& inventory) {
    TransformExtensions::Fill(
        grid, inventory.GetItemSlots(), [this](const auto& slot) -> auto& {
            return _itemSlotFactory->Create(slot);
        });
}

void InventoryViewInstaller::Install(Container& container) {
    // `InventoryView::Construct` resolves this factory, so the binding has to be in place before a
    // view is constructed.
    container.Bind<ItemSlotBeh::Factory>(PoolSettings{
        .source = slotTemplate.Get(), .initialSize = inititalPoolSize, .instanceName = "inventorySlot"});
}

} // namespace tide
