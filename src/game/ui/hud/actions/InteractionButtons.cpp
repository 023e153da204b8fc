/*
 * Each handler here draws one kind of offer on the shared button and answers a tap on it. A
 * contact gives it a target through Init(); Show() sets up the look and the click, and a click
 * first turns the hero towards the target. Tools then go through the owner's payment and cooldown,
 * the hook publishes a request for loot, and a chest is either used at once or starts a break-in
 * through a global event. Hide() must undo what Show() started, since another handler may draw on
 * the same button next.
 */
#include "game/ui/hud/actions/InteractionButtons.h"

#include "engine/physics/CharacterController.h"
#include "engine/text/FormatText.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/interaction/PlayerInteractionDetector.h"
#include "game/player/movement/RotationBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/hud/actions/InteractionButtonBeh.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

// Squared, so it stands for a horizontal distance of 0.1.
constexpr float MIN_SQUARED_TURN_DISTANCE = 0.01f;

} // namespace

AbstractInteractionButton::AbstractInteractionButton(InteractionButtonBeh& owner, int priority, ItemType type,
                                                     ButtonConfigFacade& config)
    : _owner(owner), _config(config), _priority(priority), _type(type) {}

void AbstractInteractionButton::SetTarget(Ref<IInteractableObject> target) {
    // The listener has to come off the old target before _target is overwritten and the old one is
    // out of reach.
    Dispose();
    _target = target;
}

void AbstractInteractionButton::Init(Ref<IInteractableObject> target, SceneNode* detector) {
    SetTarget(target);
    FollowTarget();
    _sight = detector ? detector->GetComponent<PlayerInteractionDetector>() : nullptr;
    // The rotator is found once and kept for later targets, while _sight is taken anew from each
    // detector.
    if (_playerRotator || !detector) {
        return;
    }
    if (const auto* hero = detector->GetComponentInParent<CharacterController>()) {
        _playerRotator = hero->GetComponentInChildren<RotationBeh>(Search::IncludeInactive);
    }
}

void AbstractInteractionButton::Dispose() {
    if (_target) {
        // _target itself is kept: Present() may hide a handler and show it again at once, and the
        // target is still needed then.
        _target->onStateChanged.Remove({this, &AbstractInteractionButton::OnStateChanged});
    }
}

void AbstractInteractionButton::OnClick() {
    if (!_target || !_playerRotator) {
        return;
    }
    const std::optional<Vec3> sight = _sight ? _sight->FindSightOf(*_target) : std::nullopt;
    Vec3 direction =
        sight.value_or(_target->GetSceneNode().GetPosition()) - _playerRotator->GetTransform().GetPosition();
    // Height is left out so that he turns level. An offset of (0.05, 2, 0.05) has a squared length
    // of 0.005 and causes no turn, which also keeps a zero vector from Normalized(); (0.3, 2, 0.4)
    // gives 0.25 and turns him.
    direction.y = 0;
    if (SqrLength(direction) <= MIN_SQUARED_TURN_DISTANCE) {
        return;
    }
    _playerRotator->Rotate(direction);
    // A gradual turn would sweep his rays off it on the way, and what he began there would be dropped.
    if (sight) {
        _playerRotator->GetTransform().LookAlong(Normalized(direction));
    }
}

void AbstractInteractionButton::Configure() {
    _owner.SetButtonConfig(_config, Callback<>{this, &AbstractInteractionButton::OnClick});
}

void AbstractInteractionButton::FollowTarget() {
    if (_target) {
        _target->onStateChanged.AddUnique({this, &AbstractInteractionButton::OnStateChanged});
    }
}

void InteractionButton::Show() {
    AbstractInteractionButton::Show();
    OnStateChanged();
}

void InteractionButton::OnStateChanged() {
    SetDefaultView();
    // Comes after the default view so that its icon, mark and enabled state stand. For a target no
    // longer usable the owner falls back to ShowDefault().
    _owner.ShowToolIcon(GetTarget());
}

void InteractionButton::OnClick() {
    AbstractInteractionButton::OnClick();
    // The target is passed as a reference of its own, so giving this handler another target during
    // the call does not change the one being worked on.
    _owner.OnClickInteract(GetType(), Ref(GetTarget()), *_config, {this, &InteractionButton::OnFinish});
}

void InteractionButton::OnFinish() {
    if (GetTarget() && GetTarget()->IsActive()) {
        OnStateChanged();
    } else {
        _owner.UpdateState();
    }
}

HookInteractionButton::HookInteractionButton(InteractionButtonBeh& owner, int priority,
                                             ButtonConfigFacade& config, PlayerInteractionMonitor& monitor,
                                             std::shared_ptr<UpdateProcessHelper> updater)
    : AbstractInteractionButton(owner, priority, ItemType::Hook, config), _monitor(monitor),
      _hookUpdater(std::move(updater)) {}

void HookInteractionButton::Show() {
    AbstractInteractionButton::Show();
    // FollowReach() keeps asking the monitor whether he can hook. Hide() must stop it, or it would
    // go on switching the button under another handler.
    _hookUpdater->Start({this, &HookInteractionButton::FollowReach}, ProcessFlag::MainGameplay);
    Configure();
    _owner.SetDurabilityProgressBar(1);
}

void HookInteractionButton::Hide() {
    Dispose();
    _hookUpdater->Stop();
}

void HookInteractionButton::OnClick() {
    AbstractInteractionButton::OnClick();
    // Published even without a target, since the hook is also the default offer; the base click
    // then merely skips the turn.
    MessageHub::Publish<TakeLootRequested>(this);
}

void HookInteractionButton::FollowReach() {
    _owner.SetInteractable(_monitor->CanHook());
}

ChestInteractionButton::ChestInteractionButton(InteractionButtonBeh& owner, int priority,
                                               ButtonConfigFacade& config, InventoryController& inventory,
                                               std::shared_ptr<UpdateProcessHelper> updater)
    : AbstractInteractionButton(owner, priority, ItemType::QuickHands, config),
      _inventoryController(inventory), _updater(std::move(updater)) {}

void ChestInteractionButton::Init(Ref<IInteractableObject> target, SceneNode* detector) {
    AbstractInteractionButton::Init(target, detector);
    // Null for a target that cannot be searched; Show() and OnClick() then do nothing.
    _searchable = dynamic_cast<ISearchableSceneObject*>(target.Get());
}

void ChestInteractionButton::Show() {
    if (!_searchable) {
        return;
    }
    AbstractInteractionButton::Show();
    _owner.SetDurabilityProgressBar(1);
    _owner.SetInteractable(true);
    _owner.ShowQuestionMark(false);
    // The plain set-up comes first because ShowReadyToSearch() may replace the click and turn on
    // the question mark through AskFor().
    Configure();
    if (_searchable->IsSearched()) {
        _owner.SetSprite("hand_icon");
    } else {
        ShowReadyToSearch();
    }
    GlobalEvents::Hero().StartBreakIn.AddUnique({this, &ChestInteractionButton::OnStartBreakIn});
    GlobalEvents::Hero().ReadyToBreakIn.Invoke(_searchable, true);
}

void ChestInteractionButton::Hide() {
    Dispose();
    _updater->Stop();
    _owner.ShowQuestionMark(false);
    GlobalEvents::Hero().StartBreakIn.Remove({this, &ChestInteractionButton::OnStartBreakIn});
    // ResetButtons() hides every handler, shown or not, so listeners can get false without an
    // earlier true.
    GlobalEvents::Hero().ReadyToBreakIn.Invoke(_searchable, false);
}

void ChestInteractionButton::OnClick() {
    if (!_searchable) {
        return;
    }
    AbstractInteractionButton::OnClick();
    if (_searchable->IsSearched()) {
        _searchable->Interact();
    } else {
        GlobalEvents::Hero().StartBreakIn.Invoke(_searchable);
    }
}

void ChestInteractionButton::ShowReadyToSearch() {
    const BreakInConfig& breakIn = _searchable->GetBreakInConfig();
    const models::ItemModel* requiredItem = breakIn.GetRequiredItem();
    if (requiredItem && !_inventoryController->GetItemById(requiredItem->bexelId)) {
        AskFor(*requiredItem);
    }
    // Set after AskFor(), which applies the configured look again. The required item's icon shows
    // whether or not he has it.
    _owner.SetSprite(requiredItem ? requiredItem->iconName : breakIn.defaultButtonIcon);
}

void ChestInteractionButton::AskFor(const models::ItemModel& requiredItem) {
    // The item is captured by address, so its model must outlive this click action.
    const auto say = [item = &requiredItem] {
        const std::string need = BackendLocalization::Get("Msg/NEED_SPECIAL_ITEM");
        GlobalEvents::General().CharacterSaid.Invoke(nullptr,
                                                     FormatText("{0} {1}", need, item->name.GetValue()));
    };
    _owner.SetButtonConfig(_config, Callback<>{this, say});
    _owner.ShowQuestionMark(true);
}

void ChestInteractionButton::OnStartBreakIn(const Ref<ISearchableSceneObject>& object) {
    _updater->Start({this, &ChestInteractionButton::AbandonIfMoving}, ProcessFlag::UI);
    _owner.SetInteractable(false);
    // No finish action is passed, so nothing in this handler runs when the time is up.
    _owner.StartCooldown(object->GetBreakInConfig().actionDuration);
}

void ChestInteractionButton::AbandonIfMoving() {
    if (_owner.IsPlayerMoving()) {
        // Hide() stops this updater and withdraws the readiness before the owner chooses again,
        // which may show the same chest anew. StopCooldown() is still needed afterwards because
        // UpdateState() skips it when it falls back to the default.
        Hide();
        _owner.UpdateState();
        _owner.StopCooldown();
    }
}

} // namespace tide
