/*
 * Decides what the big action button offers and carries out a tap on it. Contacts put handlers in
 * a queue sorted by priority; the front one is presented, draws the button through the helpers
 * here and, for work with a tool or by hand, comes back on a tap to OnClickInteract(), which
 * checks, charges and starts a cooldown. When that ends, the handler redraws or calls
 * UpdateState(), which picks again. The queue is kept up even while the button is disabled.
 * _currentButton is the handler drawn now; Present() hides the old one before it shows the next.
 */
#include "game/ui/hud/actions/InteractionButtonBeh.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/world/WorldEnums.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/world/objects/ShutAwayHint.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>

namespace tide {

namespace {

// A higher number comes first in the queue: a chest (3) goes before work with a tool (2), and both
// before the hook (1).
constexpr int HOOK_PRIORITY = 1;
constexpr int TOOL_PRIORITY = 2;
constexpr int CHEST_PRIORITY = 3;
constexpr float INTERACTION_COOLDOWN_SECONDS = 1;

bool IsUsable(const Ref<IInteractableObject>& target) {
    return target && target->IsActive();
}

bool IsAimedAt(const IInteractionButton& handler, const IInteractableObject& object) {
    // Scene nodes are compared, not interface pointers, so two interactables on one node count as
    // the same target.
    return handler.GetTarget() && &handler.GetTarget()->GetSceneNode() == &object.GetSceneNode();
}

} // namespace

void InteractionButtonBeh::IntersectionDetected(const Contact& contact) {
    // The queue is updated before the check for visibility: contacts that come while the button is
    // hidden would otherwise be lost to OnEnable().
    UpdateButtonQueue(contact);
    if (!GetNode().IsActiveInHierarchy()) {
        return;
    }
    // A hero who cannot interact gets the default look even with targets in reach. This path
    // returns before StopCooldown(), so it does not cut short a cooldown that is running.
    if (_buttonsToActivateQueue.empty() || !_monitor->CanInteract()) {
        ShowDefault();
        return;
    }
    Present(*_buttonsToActivateQueue.front());
    StopCooldown();
}

void InteractionButtonBeh::ShowDefault() {
    if (!IsInInteractionMode()) {
        return;
    }
    HideCurrent();
    // On an island the button rests on a disabled workbench look with no current handler;
    // elsewhere the hook handler is presented even without a target.
    if (_islandsController->IsOnIsland()) {
        _currentToolType = BY_HAND;
        SetDurabilityProgressBar(1);
        SetButtonConfig(workbenchButtonConfig, {});
        SetInteractable(false);
    } else {
        _currentToolType = ItemType::Hook;
        Present(*FindHandler(ItemType::Hook));
    }
}

void InteractionButtonBeh::ResetButtons() {
    for (const auto& handler : _buttonsList) {
        handler->Hide();
    }
    // The pointer is cleared before ShowDefault(), whose HideCurrent() would otherwise hide this
    // handler a second time. The queue is emptied too, so targets have to be met anew.
    if (IInteractionButton* current = std::exchange(_currentButton, nullptr)) {
        current->SetTarget(nullptr);
    }
    _buttonsToActivateQueue.clear();
    ShowDefault();
}

void InteractionButtonBeh::ShowToolIcon(const Ref<IInteractableObject>& target) {
    if (IsUsable(target)) {
        ShowToolIcon(target->GetInteractionItemType(), ReadyToInteract(target.Get()));
    } else {
        ShowDefault();
    }
}

void InteractionButtonBeh::ShowToolIcon(ItemType type, bool canInteract) {
    _currentToolType = type;
    if (CanHandleByHand(type)) {
        ShowQuestionMark(false);
        SetDurabilityProgressBar(1);
        SetInteractable(canInteract);
        return;
    }
    const auto tool = GetRequiredTool(type);
    if (tool) {
        SetSprite(tool->GetItem()->iconName);
    }
    // A tool not held is marked as a lock's missing item is.
    ShowQuestionMark(!tool);
    FillProgressBar(*progress, tool.get());
    // Without the tool, a tap leads to its recipe.
    SetInteractable(tool ? canInteract : _monitor->CanInteract());
}

bool InteractionButtonBeh::ReadyToInteract(const ICanInteract* target) const {
    return target && target->CanInteract() == InventoryError::None && _monitor->CanInteract() &&
           target->GetState() != SceneObjectState::Collected;
}

void InteractionButtonBeh::OnClickInteract(ItemType type, const Ref<IInteractableObject>& target,
                                           const ButtonConfigFacade& config, const Callback<>& onFinish) {
    if (!IsUsable(target)) {
        return;
    }
    // The tests run from free to costly: TryPayFor() comes last because it takes the resources. A
    // refusal with NoItem opens the recipe, another one is reported, and neither costs anything.
    const InventoryError refusal = target->CanInteract();
    if (refusal == InventoryError::NoItem) {
        OpenCraftWndRequest(type);
    } else if (refusal != InventoryError::None) {
        ErrorsHandler::LogError(this, refusal);
    } else if (const InventoryError onUse = target->RefuseBeforeUse(); onUse != InventoryError::None) {
        // Refused before the hero sets about it, and before the energy of it is paid.
        ErrorsHandler::LogError(this, onUse);
    } else if (!TryPayFor(type)) {
        GUIManager::OpenWindow(WindowType::NoEnergy);
    } else {
        StartInteractionCooldown(target, config, onFinish, INTERACTION_COOLDOWN_SECONDS);
    }
}

void InteractionButtonBeh::StartInteractionCooldown(const Ref<IInteractableObject>& target,
                                                    const ButtonConfigFacade& config,
                                                    const Callback<>& onFinish, float seconds) {
    // The monitor hears of the end before the handler does: onFinish may redraw the button through
    // ReadyToInteract(), which asks the monitor whether the hero can interact.
    const auto finish = [this, onFinish] {
        _monitor->FinishInteract();
        onFinish();
    };
    StartCooldown(seconds, {this, finish});
    MessageHub::Publish<InteractionStarted>(this,
                                            {.target = target, .config = config.GetInteractionConfig()});
}

void InteractionButtonBeh::StartCooldown(float seconds, Callback<> onFinish) {
    _cooldownView->StartCooldown(seconds, std::move(onFinish));
}

void InteractionButtonBeh::StopCooldown() {
    _cooldownView->StopCooldown();
}

void InteractionButtonBeh::SetDurabilityProgressBar(float fill) {
    progress->SetFillAmount(fill);
}

std::shared_ptr<records::ItemInSlot> InteractionButtonBeh::GetRequiredTool(ItemType type) const {
    return _inventoryController->GetMiningItem(type);
}

void InteractionButtonBeh::OpenCraftWndRequest(ItemType type) {
    GUIManager::OpenWindow(WindowType::Craft, type);
}

bool InteractionButtonBeh::IsPlayerMoving() const {
    return _monitor->IsPlayerMoving();
}

void InteractionButtonBeh::Construct(Container& container) {
    BaseActionButton::Construct(container);
    _inventoryController = container.Resolve<InventoryController>();
    _monitor = container.Resolve<PlayerInteractionMonitor>();
    _islandsController = container.Resolve<IslandsController>();
    _updaterFactory = container.Resolve<UpdateProcessHelper::Factory>();
}

void InteractionButtonBeh::OnCreate() {
    BaseActionButton::OnCreate();
    // The handlers must exist before the first event, since ResetButtons() and UpdateState() may
    // end in ShowDefault(), which uses the hook handler without a null check. The subscriptions
    // below are not dropped in OnDisable(), so the queue follows contacts while the button is
    // away.
    MakeHandlers();
    Scenes::OnLoaded().Add({this, &InteractionButtonBeh::ResetButtons});
    GlobalEvents::Hero().PlayerDied.Add({this, &InteractionButtonBeh::ResetButtons});
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &InteractionButtonBeh::IntersectionDetected});
    _monitor->IngteractionStatusChanged.Add({this, &InteractionButtonBeh::UpdateState});
}

void InteractionButtonBeh::OnEnable() {
    _requestToken =
        MessageHub::Subscribe<InteractionRequested>({this, &InteractionButtonBeh::OnInteractionRequested});
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &InteractionButtonBeh::OnSlotUpdated});
    // Without a contact this only prunes targets that vanished while the button was disabled.
    UpdateButtonQueue(nullptr);
    if (!_buttonsToActivateQueue.empty() && IsUsable(_buttonsToActivateQueue.front()->GetTarget())) {
        Present(*_buttonsToActivateQueue.front());
    } else {
        ShowDefault();
    }
}

void InteractionButtonBeh::OnDisable() {
    MessageHub::Unsubscribe(_requestToken);
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &InteractionButtonBeh::OnSlotUpdated});
    HideCurrent();
}

void InteractionButtonBeh::OnInteractionRequested(const InteractionRequested& message) {
    const Ref<IInteractableObject>& target = message.content;
    if (!IsUsable(target) || !_monitor->CanInteract()) {
        return;
    }
    // Only what is within the hero's reach: a walk that ends short of its goal, at a locked gate or below a
    // ledge, uses nothing, and the hero says why.
    const auto aimed =
        std::ranges::find_if(_buttonsToActivateQueue, [&target](const IInteractionButton* queued) {
            return IsAimedAt(*queued, *target);
        });
    if (aimed == _buttonsToActivateQueue.end()) {
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, ExplainOutOfReach(*target));
        return;
    }
    // The aimed handler is shown even when another stands first in the queue; the next
    // IntersectionDetected() goes back to the front one.
    Present(**aimed);
    StopCooldown();
    // What the button now shows is what a finger on it would do: a lock without its item, or a tool that is
    // missing, is asked for, and nothing starts.
    if (_buttonView->IsInteractable()) {
        _buttonView->Click();
    }
}

void InteractionButtonBeh::MakeHandlers() {
    const auto addTool = [this](ItemType type, ButtonConfigFacade& config) {
        _buttonsList.push_back(std::make_unique<InteractionButton>(*this, TOOL_PRIORITY, type, config));
    };
    addTool(ItemType::FellingAxe, *choppinggButtonConfig);
    addTool(ItemType::PickAxe, *miningButtonConfig);
    addTool(ItemType::Shovel, *diggingButtonConfig);
    addTool(ItemType::Machete, *macheteButtonConfig);
    addTool(ItemType::Hammer, *hummerButtonConfig);
    addTool(BY_HAND, *workbenchButtonConfig);
    _buttonsList.push_back(std::make_unique<HookInteractionButton>(*this, HOOK_PRIORITY, *hookingButtonConfig,
                                                                   *_monitor, _updaterFactory->Create()));
    _buttonsList.push_back(std::make_unique<ChestInteractionButton>(
        *this, CHEST_PRIORITY, *chestButtonConfig, *_inventoryController, _updaterFactory->Create()));
}

// Gives the first handler of the type, or null for a type without one, which Enqueue() then
// ignores.
IInteractionButton* InteractionButtonBeh::FindHandler(ItemType type) const {
    const auto found = std::ranges::find(_buttonsList, type, &IInteractionButton::GetType);
    return found == _buttonsList.end() ? nullptr : found->get();
}

void InteractionButtonBeh::UpdateButtonQueue(const Contact& contact) {
    // A contact with something that is not interactable leaves the target null and is treated like
    // no contact: it only prunes.
    auto* target = contact && contact->other ? FindInteractable(*contact->other) : nullptr;
    if (target && contact->onEnter) {
        Enqueue(*target, contact->detector.Get());
    } else {
        DropOutOfReach(target);
    }
    // The sort is stable, so equal priorities keep their order of arrival. A tree (2) met before a
    // chest (3) ends up behind it, while a tree and a rock stay as they came.
    std::ranges::stable_sort(_buttonsToActivateQueue, std::greater{}, &IInteractionButton::GetPriority);
}

void InteractionButtonBeh::Enqueue(IInteractableObject& target, SceneNode* detector) {
    const auto hasIt = [&target](const IInteractionButton* queued) { return IsAimedAt(*queued, target); };
    IInteractionButton* handler = FindHandler(target.GetInteractionItemType());
    if (handler && std::ranges::none_of(_buttonsToActivateQueue, hasIt)) {
        handler->Init(&target, detector);
        _buttonsToActivateQueue.push_back(handler);
    }
}

void InteractionButtonBeh::DropOutOfReach(const IInteractableObject* departed) {
    // With no departed object, the entries that go are those whose target is null or inactive in
    // the hierarchy. A removed handler that is still on the button is not hidden here; the callers
    // of UpdateButtonQueue() see to that with Present() or ShowDefault().
    std::erase_if(_buttonsToActivateQueue, [departed](IInteractionButton* handler) {
        const Ref<IInteractableObject>& target = handler->GetTarget();
        const bool isGone = !target || !target->GetSceneNode().IsActiveInHierarchy() ||
                            (departed && IsAimedAt(*handler, *departed));
        if (isGone) {
            handler->Dispose();
        }
        return isGone;
    });
}

void InteractionButtonBeh::Present(IInteractionButton& handler) {
    // This runs even when the handler is already the current one, so a hook or chest stops its
    // updater before Show() sets it up again.
    HideCurrent();
    _currentButton = &handler;
    handler.Show();
}

bool InteractionButtonBeh::IsToolWork(ItemType type) {
    return HasAnyFlag(type, ItemType::FellingAxe | ItemType::PickAxe | ItemType::Shovel | ItemType::Hammer |
                                ItemType::Machete);
}

void InteractionButtonBeh::OnSlotUpdated() {
    if (!_currentButton || !IsToolWork(_currentButton->GetType())) {
        return;
    }
    const bool isHeld = GetRequiredTool(_currentButton->GetType()) != nullptr;
    // The mark is on while the tool is missing, so equal values mean that the drawing is out of
    // date. Axe just crafted: mark true, held true, redraw. Axe lost: false and false, redraw. Axe
    // still held: false and true, no redraw.
    if (questionMark->IsActiveSelf() == isHeld) {
        _currentButton->Show();
    }
}

void InteractionButtonBeh::HideCurrent() {
    // The pointer is emptied before Hide(), which can raise events; a nested call then finds
    // nothing to hide.
    if (IInteractionButton* current = std::exchange(_currentButton, nullptr)) {
        current->Hide();
    }
    ShowQuestionMark(false);
}

bool InteractionButtonBeh::TryPayFor(ItemType type) {
    // Handwork, a missing tool and a tool without a cost all count as paid, and nothing is taken.
    const auto tool = CanHandleByHand(type) ? nullptr : GetRequiredTool(type);
    const models::Ingredient* cost = tool ? InventoryController::GetActionCost(tool->GetItem()) : nullptr;
    return !cost || _inventoryController->TryToTakeResources(*cost);
}

} // namespace tide
