/*
 * Fills one window from either of two set-ups: a raft construction, whose contents and upgrade
 * take turns in the same place, or a bare inventory with a name. ShowWindow picks the branch, and
 * both branches end in ShowUpgradeView, which decides whether the contents or the upgrade is on
 * view. The upgrade side needs the construction held in _construction, so each branch sets that
 * first. SetConstruction keeps the two upgrade handlers on the construction held, and HideWindow
 * lets go of it again.
 */
#include "game/ui/windows/containers/WinStorage.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/containers/StorageView.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

bool WinStorage::ShowWindow(const Value& setup) {
    WinBase::ShowWindow(setup);
    // The type of the set-up picks the branch; one that is neither blanks the title and still
    // draws the hero's inventory.
    if (auto* construction = setup.As<GameConstruction>()) {
        ShowConstruction(construction->shared_from_this());
    } else if (const auto* info = setup.As<const StorageInfo>()) {
        ShowPlainStorage(*info);
    } else {
        headerText->SetText("");
    }
    inventoryView->Draw();
    GlobalEvents::Islands().StorageInteractionProcess.Invoke(this, true);
    return true;
}

void WinStorage::HideWindow() {
    inventoryView->Clear();
    storageView->Clear();
    // Passing null also takes the handlers off, so an upgrade that ends after the window has
    // closed does not show it again through OnUpgradeFinished.
    SetConstruction(nullptr);
    GlobalEvents::Islands().StorageInteractionProcess.Invoke(this, false);
    WinBase::HideWindow();
}

void WinStorage::Construct(Container& container) {
    _productionController = container.Resolve<ProductionController>();
}

void WinStorage::OnCreate() {
    WinBase::OnCreate();
    constructionUpgradeHeader->ButtonClicked.Add({this, [this] { ShowUpgradeView(true); }});
    closeUpgradeViewButton->onClick.Add({this, [this] { ShowUpgradeView(false); }});
    constructionUpgradeView->UpgradeReadyToFinish.Add(
        {constructionUpgradeHeader.Get(), &ConstructionUpgradeHeader::OnUpgradeReadyToFinish});
}

void WinStorage::ShowConstruction(const std::shared_ptr<GameConstruction>& construction) {
    SetConstruction(construction);
    headerText->SetText(construction->GetModel()->name.GetValue());
    // An upgrade that runs or waits to be finished takes the place of the contents, so the storage
    // is not even looked up here.
    if (IsUpgradeUnderWay()) {
        ShowUpgradeView(true);
        return;
    }
    const auto storage = _productionController->GetExternalStorage(*construction);
    ShowStorageView(storage ? &storage->GetInventory() : nullptr);
}

void WinStorage::ShowPlainStorage(const StorageInfo& info) {
    SetConstruction(nullptr);
    headerText->SetText(BackendLocalization::Get(info.name));
    ShowStorageView(info.inventory.get());
}

void WinStorage::ShowStorageView(const records::Inventory* inventory) {
    if (inventory) {
        storageView->Draw(*inventory);
    }
    ShowUpgradeView(false);
}

void WinStorage::SetConstruction(std::shared_ptr<GameConstruction> construction) {
    // Handlers must come off the old construction before the pointer is replaced, as nothing else
    // here remembers it. Setting the same construction twice thus still leaves one subscription of
    // each kind.
    if (_construction) {
        _construction->ConstructionUpgradeStarted.Remove({this, &WinStorage::OnUpgradeStarted});
        _construction->ConstructionUpgradeFinished.Remove({this, &WinStorage::OnUpgradeFinished});
    }
    _construction = std::move(construction);
    if (_construction) {
        _construction->ConstructionUpgradeStarted.Add({this, &WinStorage::OnUpgradeStarted});
        _construction->ConstructionUpgradeFinished.Add({this, &WinStorage::OnUpgradeFinished});
    }
}

/// Running, or waiting to be finished.
bool WinStorage::IsUpgradeUnderWay() const {
    return ConstructionUpgradeExtension::IsUpgradeInProgress(*_construction) ||
           ConstructionUpgradeExtension::HasFinishedUpgrade(*_construction);
}

void WinStorage::ShowUpgradeView(bool show) {
    const bool isShown = show && _construction;
    constructionUpgradeHeader->Show(_construction, isShown);
    storageView->GetNode().SetActive(!isShown);
    // The order of the test matters: isShown implies a construction, which IsUpgradeUnderWay
    // dereferences. The way back to the contents is offered only for an upgrade not yet started.
    closeUpgradeViewButton->GetNode().SetActive(isShown && !IsUpgradeUnderWay());
    if (isShown) {
        constructionUpgradeView->Show(_construction);
    } else {
        constructionUpgradeView->Hide();
    }
}

void WinStorage::OnUpgradeStarted() {
    closeUpgradeViewButton->GetNode().SetActive(false);
}

void WinStorage::OnUpgradeFinished(const std::shared_ptr<GameConstruction>& successor) {
    // The successor replaces the construction on show, so the window is set up anew for it, which
    // also moves the handlers across.
    ShowWindow(successor);
}

void StorageWndInstaller::Install(Container& container) {
    container.Bind<RecipeItemBase::Factory>(PoolSettings{recipeItemTemplate.Get(), 1});
}

} // namespace tide
