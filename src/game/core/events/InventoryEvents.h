#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class SceneNode;

/// A piece of floating loot and what it holds.
struct FloatingLootSelectedPayload {
    Ref<SceneNode> sceneNode{};
    std::shared_ptr<records::ItemInSlot> itemData{};
};

/// News of items and tools.
struct InventoryEvents {
    Event<const models::ItemModel*, int /*count*/> ItemPickedUp;
    Event<const models::ItemModel*, int /*countLeftBehind*/> ItemNotPickedUp;
    Event<> InventoryIsFull;
    Event<std::shared_ptr<records::ItemInSlot>> ItemInSlotUpdated;
    Event<const models::ItemModel*> ItemBroke;
    Event<const models::ResearchModel*, bool /*isNewResearch*/> BlueprintAcquired;
    /// Energy has regenerated.
    Event<int /*currentEnergy*/> EnergyWasUpdated;

    /// A request to use the slot's item.
    Event<std::shared_ptr<records::ItemSlot>> UseItem;
    /// A request to hook the loot or take it by hand.
    Event<const FloatingLootSelectedPayload&> FloatingLootSelected;

    Event<bool /*success*/> FishingComplete;
    Event<> HookStarted;
    Event<> HookEnded;
    Event<ItemType> ToolWasUsed;
};

namespace GlobalEvents {
InventoryEvents& Inventory();
}

} // namespace tide
