/*
 * Shows a chest's contents beside the hero's inventory and keeps the buttons in step with them.
 * While the window is shown, slot updates reach UpdateButtons, which also marks an emptied chest
 * as collected. Listeners hear of the start and end of its use through AnnounceUse, which sends
 * the current chest and so needs it set.
 */
#include "game/ui/windows/containers/WinChest.h"

#include "engine/canvas/Text.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/containers/StorageView.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/world/containers/ChestSceneObject.h"

namespace tide {

bool WinChest::ShowWindow(const Value& setup) {
    auto* chest = setup.As<ChestSceneObject>();
    if (!chest || !WinBase::ShowWindow(setup)) {
        return false;
    }
    // Set before drawing and announcing, as both read it.
    _chest = chest;
    headerText->SetText(chest->GetObjectName());
    _inventoryView->Draw();
    DrawChest();
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &WinChest::UpdateButtons});
    AnnounceUse(true);
    return true;
}

void WinChest::HideWindow() {
    _inventoryView->Clear();
    _storageView->Clear();
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &WinChest::UpdateButtons});
    // Has to precede the reset below, or the announcement would carry no chest.
    AnnounceUse(false);
    _chest = nullptr;
    WinBase::HideWindow();
}

void WinChest::Construct(Container&) {
    _inventoryView = GetComponentInChildren<InventoryView>(Search::IncludeInactive);
    _storageView = GetComponentInChildren<StorageView>(Search::IncludeInactive);
}

void WinChest::OnCreate() {
    WinBase::OnCreate();
    takeAllButton->onClick.Add({this, &WinChest::TakeAll});
    doubleForAdButton->onClick.Add({this, &WinChest::DoubleForAd});
}

void WinChest::DrawChest() {
    if (_chest && _chest->GetInventory()) {
        _storageView->Draw(*_chest->GetInventory());
    }
    // Drawing leaves the slots unlocked, so UpdateButtons has to follow it to put the locks back.
    UpdateButtons();
}

void WinChest::UpdateButtons() {
    if (!_chest) {
        return;
    }
    // When the last item is dragged out, HasItems turns false: the chest becomes Collected and the
    // take-all button can no longer be used.
    if (!_chest->HasItems()) {
        _chest->ChestSetState(SceneObjectState::Collected);
    }
    takeAllButton->SetInteractable(_chest->HasItems());
    doubleForAdButton->GetNode().SetActive(_chest->CanDoubleForAd());
    UpdateDragState();
}

/// Nothing of the hero's may get into a chest whose contents can still be doubled.
void WinChest::UpdateDragState() {
    _storageView->LockDrugging(_chest->CanDoubleForAd());
    _storageView->LockExchange(_chest->CanDoubleForAd());
}

void WinChest::AnnounceUse(bool isInUse) const {
    GlobalEvents::Islands().StorageInteractionProcess.Invoke(_chest.Get(), isInUse);
}

void WinChest::TakeAll() {
    if (_chest) {
        _chest->AutoCollectAllItems();
    }
    // Collecting ends the use of the chest, and may set off something that closes the window.
    if (_chest) {
        AnnounceUse(true);
        DrawChest();
    }
}

void WinChest::DoubleForAd() {
    if (_chest) {
        // DrawChest serves as the callback and tests for a chest itself, as the window may have
        // been hidden by then.
        _chest->CollectItemsWithAd({this, &WinChest::DrawChest});
    }
}

} // namespace tide
