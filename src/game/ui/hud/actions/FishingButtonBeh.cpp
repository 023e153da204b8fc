/*
 * Switches the fishing button with the state of the attempt: without one it casts or, lacking a
 * rod, opens the rod's recipe; during one it cancels; once a fish is hooked it takes the action
 * that came with the message. Messages change the click action, while OnUpdate() asks the monitor
 * whether a press is possible. _cancelAction marks a running attempt and _isHeeded tells whether
 * it listens, so the two must change together. OnDisable() drops the subscriptions, so OnEnable()
 * has to make up for what was missed.
 */
#include "game/ui/hud/actions/FishingButtonBeh.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/Inventory.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/MessengerPopup.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void FishingButtonBeh::Construct(Container& container) {
    BaseActionButton::Construct(container);
    _inventoryController = container.Resolve<InventoryController>();
    _monitor = container.Resolve<PlayerInteractionMonitor>();
}

void FishingButtonBeh::OnEnable() {
    if (auto* button = GetComponentInParent<MyButton>()) {
        button->onLockedClick = {this, &FishingButtonBeh::ExplainWhyNot};
    }
    _tokens.push_back(MessageHub::Subscribe<FishingStarted>({this, &FishingButtonBeh::OnFishingStarted}));
    _tokens.push_back(MessageHub::Subscribe<FishHooked>({this, &FishingButtonBeh::OnFishHooked}));
    _tokens.push_back(
        MessageHub::Subscribe<FishingHeedsEnding>({this, &FishingButtonBeh::OnFishingHeedsEnding}));
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &FishingButtonBeh::OnInventoryChanged});
    // The message that ends an attempt may have come while the button was unsubscribed, so a
    // leftover cancel action is dropped here. Otherwise DoFishingStarted() would offer to cancel
    // nothing.
    if (!_monitor->IsFishingInProgress()) {
        _cancelAction = nullptr;
    }
    _isHeeded = true; // What the attempt said while the button was away is unknown: it stays usable.
    DoFishingStarted();
}

void FishingButtonBeh::OnDisable() {
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &FishingButtonBeh::OnInventoryChanged});
    progress->SetFillAmount(1);
}

void FishingButtonBeh::OnUpdate() {
    // Without a cancel action _isHeeded has no say: only a running attempt can ignore a press.
    SetInteractable(_monitor->CanFishing() && (!_cancelAction || _isHeeded));
    TakeBackStaleWhy();
}

void FishingButtonBeh::TakeBackStaleWhy() {
    // An empty optional differs from a string, so the words also go when nothing hinders him any
    // more.
    if (_saidWhy.empty() || _monitor->ExplainWhyHeCannotFish() == _saidWhy) {
        return;
    }
    // The exchange empties the key, so the scene is searched once and not on every update.
    const std::string words = BackendLocalization::Get(std::exchange(_saidWhy, {}));
    for (const MessengerPopup* bubble : Scenes::FindComponents<MessengerPopup>()) {
        // Only a bubble that still shows these words is closed; other speech stays.
        if (bubble->GetWindowType() == WindowType::DialogueBubble && bubble->Says(words)) {
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::DialogueBubble);
        }
    }
}

void FishingButtonBeh::Check(bool force) {
    const InventoryController::SharedStack rod = _inventoryController->GetFirstFishingRod();
    const bool hasRod = rod != nullptr;
    // The exchange stands first in the condition so that _hadRod is stored even when the call is
    // forced. With a rod held before and now, an unforced call stops here; losing it swaps casting
    // for the recipe.
    if (std::exchange(_hadRod, hasRod) == hasRod && !force) {
        return;
    }
    Init(Callback<>(this,
                    hasRod ? &FishingButtonBeh::FishingRequest : &FishingButtonBeh::OpenCraftWndRequest));
    FillProgressBar(*progress, rod.get());
}

void FishingButtonBeh::DoFishingStarted() {
    if (_cancelAction) {
        SwitchToCancelActionConfig(_cancelAction);
    } else {
        Check(true);
    }
}

void FishingButtonBeh::OnFishingStarted(const FishingStarted& message) {
    // A message without a callback ends the attempt: _isHeeded becomes true, _cancelAction empty,
    // and DoFishingStarted() goes on to Check(true).
    _isHeeded = !message.content; // A new attempt ignores a press for its first second.
    _cancelAction = message.content;
    DoFishingStarted();
}

void FishingButtonBeh::OnFishHooked(const FishHooked& message) {
    if (message.content) {
        Init(message.content);
    }
}

void FishingButtonBeh::OnFishingHeedsEnding(const FishingHeedsEnding& message) {
    _isHeeded = message.content;
}

// The price is taken as the bobber is cast, so that an attempt that never casts costs nothing.
void FishingButtonBeh::FishingRequest() {
    const InventoryController::SharedStack rod = _inventoryController->GetFirstFishingRod();
    const models::Ingredient* cost = rod ? InventoryController::GetActionCost(rod->GetItem()) : nullptr;
    if (cost && !_inventoryController->IsResourceEnough(*cost)) {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::NoEnergy, {});
        return;
    }
    MessageHub::Publish<StartFishingRequested>(this);
}

void FishingButtonBeh::ExplainWhyNot() {
    if (const std::optional<std::string> why = _monitor->ExplainWhyHeCannotFish()) {
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, *why);
        _saidWhy = *why;
    }
}

void FishingButtonBeh::OpenCraftWndRequest() {
    if (const models::RecipeModel* recipe = InventoryController::GetFishingRod()) {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Craft, recipe);
    }
}

} // namespace tide
