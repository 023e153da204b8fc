#include "game/ui/hud/actions/WeaponButtonBeh.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void WeaponButtonBeh::Construct(Container& container) {
    BaseActionButton::Construct(container);
    _inventoryController = container.Resolve<InventoryController>();
    _updater = container.ResolveShared<UpdateProcessHelper>();

    // From now on, because the button is hidden for as long as there is nobody to fight.
    GlobalEvents::Battle().EnemyFocusChanged.Add(
        {this, [this](Ref<EnemyLogic> enemy) { _enemyLogic = enemy; }});
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, &WeaponButtonBeh::Refresh});
    GlobalEvents::Hero().PlayerFellInWater.Add({this, [this] { SetInWater(true); }});
    GlobalEvents::Hero().PlayerWalkedOutOfTheWater.Add({this, [this] { SetInWater(false); }});
    MessageHub::Subscribe<PlayerAttacked>({this, &WeaponButtonBeh::OnPlayerAttacked});
}

void WeaponButtonBeh::OnEnable() {
    // A weapon put on or taken off while the button shows changes what it shows.
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &WeaponButtonBeh::OnSlotUpdated});
    Refresh();
    SetInteractable(true);
    StartRoutine(ResumeHolds());
}

/// The button hides while nothing is in focus, as when an enemy dies or another comes into sight, and the
/// updater of a hold stops with it; a finger still held where it was goes on striking once it shows again,
/// whether it came down on the button or on the shade of its cooldown. So does a finger that was held where
/// the button shows before it showed, as a player's who holds it ready for the enemy. It waits a frame, until
/// every part of the button has been shown again and hears fingers.
Routine WeaponButtonBeh::ResumeHolds() {
    co_await NextFrame{};
    if (auto* button = GetComponentInParent<MyButton>()) {
        EventSystem::PressAgain(button->GetNode());
        EventSystem::PressWaitingFingers(button->GetNode());
    }
    if (_cooldownView) {
        _cooldownView->PassHoldsToTheButton();
    }
}

void WeaponButtonBeh::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &WeaponButtonBeh::OnSlotUpdated});
    _updater->Stop();
}

void WeaponButtonBeh::OnSlotUpdated(const std::shared_ptr<records::ItemInSlot>& /*stack*/) {
    Refresh();
}

void WeaponButtonBeh::SetInWater(bool isInWater) {
    _inWater = isInWater;
    Refresh();
}

void WeaponButtonBeh::Refresh() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Init(Callback<>(this, &WeaponButtonBeh::OnClick));
    _buttonView->SetPointerCallbacks({this, &WeaponButtonBeh::OnButtonDown},
                                     {this, &WeaponButtonBeh::OnButtonUp});
    if (const auto tool = _inWater ? nullptr : _inventoryController->GetEquippedTool()) {
        SetButtonSprite(tool->GetItem()->iconName);
        FillProgressBar(*durabilityProgress, tool.get());
    } else {
        durabilityProgress->SetFillAmount(1);
    }
}

void WeaponButtonBeh::OnClick() {
    if (_enemyLogic) {
        GlobalEvents::Battle().PlayerWantsToAttack.Invoke(_enemyLogic);
    }
}

void WeaponButtonBeh::OnButtonDown() {
    _updater->Start({this, &WeaponButtonBeh::StrikeWhenReady}, ProcessFlag::MainGameplay);
}

void WeaponButtonBeh::OnButtonUp() {
    _updater->Stop();
}

void WeaponButtonBeh::StrikeWhenReady() {
    if (!_cooldownView->IsBlocked()) {
        OnClick();
    }
}

void WeaponButtonBeh::OnPlayerAttacked() {
    // A button that has never been shown has not found its cooldown yet.
    if (_cooldownView) {
        const models::ItemActionWeapon* weapon = _inventoryController->GetWeapon();
        _cooldownView->StartCooldown(weapon ? weapon->cooldown : cooldown);
    }
}

} // namespace tide
