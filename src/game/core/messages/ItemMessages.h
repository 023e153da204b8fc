#pragma once

#include "game/core/messages/MessageHub.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <span>

namespace tide {

class InventoryController;

/// An item has moved from or to the bag slot.
struct BagUpdated : ContentMessage<Ref<InventoryController>> {};

/// An item has moved from or to an equipment slot.
struct ItemWasEquipped : ContentMessage<Ref<InventoryController>> {};

/// A stack that the hero wears or wields has changed.
struct EquippedItemWasUpdated : ContentMessage<std::shared_ptr<records::ItemInSlot>> {};

/// Items were taken out of the inventories; the record is a new one, of the item and the count taken.
struct ItemWasTaken : ContentMessage<std::shared_ptr<records::ItemInSlot>> {};

/// A consumable was used; the record is a new one, of the item and the count used.
struct ItemWasUsed : ContentMessage<std::shared_ptr<records::ItemInSlot>> {};

/// The player has confirmed throwing away the slot's item.
struct DiscardItemClicked : ContentMessage<std::shared_ptr<records::ItemSlot>> {};

/// The player asks to take the floating loot within reach.
struct TakeLootRequested : EmptyMessage {};

/// Floating loot was taken; a barrel that opens itself sends one for each item inside.
struct FloatingLootGrabbed : ContentMessage<std::shared_ptr<records::ItemInSlot>> {};

/// A collector has received what it asked for. The ingredients are lent for the delivery only.
struct CollectorActivatedByIngredients : ContentMessage<std::span<const models::Ingredient>> {};

} // namespace tide
