/*
 * Trades the price of a slot for a reward sent by mail, and remembers in one flag per slot what
 * has been sold. `Load` fills the flags, `BuySlot` sets them and saves at once, and `Save` writes
 * them to the object's meta as a JSON array. Interacting only schedules the window.
 */
#include "game/world/containers/VendingMachineSceneObject.h"

#include "engine/inject/Container.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/rules/world/VendingMachineExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/mail/MailBoxController.h"

#include <nlohmann/json.hpp>

namespace tide {

namespace {

constexpr float WINDOW_DELAY_SECONDS = 0.3f;

} // namespace

void VendingMachineSceneObject::Construct(Container& container) {
    CollisionChecker::Construct(container);
    _mailBoxController = container.Resolve<MailBoxController>();
}

const models::VendingMachine* VendingMachineSceneObject::GetConfig() const {
    return vendingConfig->GetVendingMachine();
}

void VendingMachineSceneObject::Load() {
    // All slots start unsold; saved meta then replaces the whole list, its length included.
    _soldItems.assign(GetConfig() ? GetConfig()->slots.Get().size() : 0, false);
    ReadMeta([this](const std::string& meta) {
        _soldItems = nlohmann::json::parse(meta).get<std::vector<bool>>();
    });
    CollisionChecker::Load();
}

void VendingMachineSceneObject::Save() {
    SetMeta(nlohmann::json(_soldItems).dump());
}

bool VendingMachineSceneObject::WasItemSold(int index) const {
    // The length is that of the saved list. With two saved flags, index 2 counts as sold even if
    // the config now has a third slot.
    return index < 0 || index >= std::ssize(_soldItems) || _soldItems[static_cast<std::size_t>(index)];
}

bool VendingMachineSceneObject::BuySlot(const models::VendingSlot* slot) {
    // A null slot or a missing config gives -1, which `WasItemSold` reports as sold, so
    // `slot->price` is not read.
    const int index = slot && GetConfig() ? VendingMachineExtension::GetSlotIndex(*GetConfig(), slot) : -1;
    if (WasItemSold(index) || !_inventoryController->TryToTakeResources(slot->price)) {
        return false;
    }
    // Reached only once the price has been paid in full.
    _mailBoxController->AddItem(slot->reward.item, slot->reward.count);
    _soldItems[static_cast<std::size_t>(index)] = true;
    Save();
    return true;
}

InventoryError VendingMachineSceneObject::Interact() {
    TimedRoutines::Wait(WINDOW_DELAY_SECONDS, {this, &VendingMachineSceneObject::OpenWindow});
    return CollisionChecker::Interact();
}

void VendingMachineSceneObject::OpenWindow() {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::VendingMachine, this);
}

} // namespace tide
