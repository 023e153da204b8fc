#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"
#include "scenarios/player/HeroScenario.h"

namespace tide {

/// A hero on deck, whose statuses and equipment the test sets by hand.
class BodyScenario : public HeroScenario {
protected:
    template <class Service> static Service& Get() {
        return Hero().GetComponent<Context>()->GetContainer().Resolve<Service>();
    }

    static int Status(HeroStatType type) { return Get<StatusController>().GetStatusValue(type); }
    static void SetStatus(HeroStatType type, int value) {
        Get<StatusController>().SetStatusValue(type, value);
    }

    static records::ItemInSlot& Worn(SlotType slot) {
        return Get<InventoryController>().GetEquippedSlotByType(slot)->GetItemInSlot();
    }

    /// A new one, in place of what the slot held.
    static void Wear(SlotType slot, std::string_view itemId) {
        const auto* item = DataEditor::GetModelByBexelId<models::ItemModel>(itemId);
        ItemInSlotExtension::PutNewItemInSlot(Worn(slot), item, item->maxStack);
    }
};

} // namespace tide
