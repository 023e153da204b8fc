/*
 * Shows what a collector asks for beside the hero's inventory and lets the player hand it over or
 * use an advertisement instead. WinCollector checks the set-up and passes the collector to
 * CollectorView::Init; Clear forgets it again when the window hides. The ingredient views come
 * from the pooled factory that the installer binds.
 */
#include "game/ui/windows/containers/WinCollector.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/containers/CollectorSceneObject.h"

#include <algorithm>

namespace tide {

void CollectorView::Init(CollectorSceneObject* collector) {
    if (!collector) {
        return;
    }
    _collector = collector;
    baseItem->SetImage(collector->spriteName);
    baseItem->SetText(_localizer->GetText(collector->hint));
    TransformExtensions::Fill(
        *slotsContainer, collector->GetIngredients(), [this](const auto& needed) -> auto& {
            return _recipeBehFactory->Create(needed);
        });
    // HasEverything reads the views just made, so the slots have to be filled first.
    openButton->SetInteractable(HasEverything());
    openForAdButton->GetNode().SetActive(collector->CanBeActivatedForAd());
}

void CollectorView::Clear() {
    _collector = nullptr;
    TransformExtensions::RemoveChildren(*slotsContainer);
}

void CollectorView::Construct(Container& container) {
    _recipeBehFactory = container.Resolve<RecipeItemBase::Factory>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void CollectorView::OnCreate() {
    openButton->onClick.Add({this, &CollectorView::Open});
    openForAdButton->onClick.Add({this, &CollectorView::OpenForAd});
}

bool CollectorView::HasEverything() const {
    const auto views = slotsContainer->GetComponentsInChildren<RecipeItemBeh>();
    // all_of is true for an empty range, so the emptiness test keeps the button off when there are
    // no ingredient views. With three views, two of them active, the result is false.
    return !views.empty() && std::ranges::all_of(views, &RecipeItemBeh::IsActive);
}

void CollectorView::Open() {
    // The window closes only if InsertItems succeeds; otherwise the error is logged and it is left
    // open.
    if (_collector && _collector->InsertItems()) {
        CloseWindow();
    } else {
        ErrorsHandler::LogError(this, InventoryError::NotEnoughResources);
    }
}

void CollectorView::OpenForAd() {
    if (_collector) {
        // Closing is left to the collector, which gets it as a callback.
        _collector->CollectItemsWithAd({this, &CollectorView::CloseWindow});
    }
}

void CollectorView::CloseWindow() {
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
}

bool WinCollector::ShowWindow(const Value& setup) {
    auto* collector = setup.As<CollectorSceneObject>();
    // The type is tested first, so a wrong set-up does not reach WinBase.
    if (!collector || !WinBase::ShowWindow(setup)) {
        return false;
    }
    headerText->SetText(collector->GetObjectName());
    inventoryView->Draw();
    collectorView->Init(collector);
    return true;
}

void WinCollector::HideWindow() {
    inventoryView->Clear();
    collectorView->Clear();
    WinBase::HideWindow();
}

void CollectorWndInstaller::Install(Container& container) {
    container.Bind<RecipeItemBase::Factory>(PoolSettings{recipeItemTemplate.Get(), poolSize});
}

} // namespace tide
