/*
 * Fills the quick pocket buttons from the hero's equipped items and uses up an item on a press.
 * The manager hands out the pocket slots at start and again on each change, and a button given an
 * empty slot hides itself. A press goes through the inventory manager first, and its callback does
 * the consuming.
 */
#include "game/ui/hud/actions/PocketButtons.h"

#include "engine/inject/Container.h"
#include "game/data/GameProfile.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Hero.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/ConsumeController.h"
#include "game/raft/inventory/InventoryManager.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"

#include <string>

namespace tide {

void PocketButton::Show(const std::shared_ptr<records::ItemSlot>& slot) {
    // The null test must come first, as the others dereference the slot. A count of zero or less
    // is treated as empty too.
    if (!slot || !ItemSlotExtension::AnyItem(*slot) || slot->GetItemInSlot().GetCount() <= 0) {
        Hide();
        return;
    }
    _item = slot;
    GetNode().SetActive(true);
    _baseItem->SetImage(slot->GetItemInSlot().GetItem()->iconName);
    _baseItem->SetText(std::to_string(slot->GetItemInSlot().GetCount()));
}

void PocketButton::Construct(Container& container) {
    _consumeController = container.Resolve<ConsumeController>();
    _inventoryManager = container.Resolve<InventoryManager>();
    _baseItem = GetComponent<BaseItem>();
    _cooldownView = GetComponentInChildren<CooldownView>(Search::IncludeInactive);
}

void PocketButton::OnCreate() {
    Ref(GetComponent<MyButton>())->onClick.Add({this, &PocketButton::Press});
}

void PocketButton::Press() {
    if (_item) {
        _inventoryManager->UseAfterWarning(*_item, {this, &PocketButton::Consume});
    }
}

/// On the pocket as it is when the player confirms, which may have changed under the warning.
void PocketButton::Consume() {
    // The cooldown starts only if the controller reports that the item was consumed.
    if (_item && _consumeController->ConsumeItem(_item->GetItemInSlot())) {
        _cooldownView->StartCooldown(COOLDOWN_SECONDS);
    }
}

void PocketButtonsManager::Construct(Container& container) {
    _equippedItems = container.Resolve<GameProfile>().GetHero().GetEquippedItems().Share();
}

void PocketButtonsManager::OnStart() {
    const std::vector<PocketButton*> buttons =
        GetNode().GetComponentsInChildren<PocketButton>(Search::IncludeInactive);
    _buttons.assign(buttons.begin(), buttons.end());
    _equippedItems->SubscribeForChanges({this, &PocketButtonsManager::Refresh});
    // Fills the buttons at once, without waiting for a first change.
    Refresh();
}

void PocketButtonsManager::Refresh() {
    auto button = _buttons.begin();
    for (const auto& slot : _equippedItems->GetItemSlots()) {
        // A button is used up only by a pocket slot, so for slots pocket, other, pocket the first
        // and third go to buttons 0 and 1. Pockets beyond the last button are passed over.
        if (slot->GetType() == SlotType::Pocket && button != _buttons.end()) {
            (*button++)->Show(slot);
        }
    }
}

} // namespace tide
