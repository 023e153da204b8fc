/*
 * Makes the records of storages, rain catchers and harpoons, and works out the water that bottles
 * collect. Rain is not simulated step by step: a slot keeps the time of its last update and a
 * fraction of a unit, and an update pours in the whole units that fell since then. Collecting
 * starts when a bottle is moved in, which sets that time for the updates that follow.
 */
#include "game/data/rules/production/FeatureExtensions.h"

#include "game/core/events/RaftEvents.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/WeatherModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "platform/backend/Backend.h"

namespace tide {

using namespace records;

namespace {

// The construction's id is the key by which the record is found later, so it is set before the
// record is handed out.
template <class Feature> std::shared_ptr<Feature> CreateFeature(std::uint32_t constructionId) {
    auto feature = Feature::Instantiate();
    feature->SetConstructionId(constructionId);
    return feature;
}

/// Units of water a second, where the raft is now.
float GetRainPower() {
    const GameProfile* profile = GameData::GetGameProgress();
    const models::LocationConfig* location = profile ? profile->GetCurrentLocation() : nullptr;
    // Without a profile, a location or weather, no rain falls.
    return location && location->weather ? location->weather->rain.rainPower : 0;
}

bool MoveBottleIn(RainCatcherSlot& slot, ItemSlot& bottleSlot) {
    return ItemSlotExtension::MoveItemToAnotherSlot(bottleSlot, slot.GetItemSlot()) == InventoryError::None;
}

} // namespace

std::shared_ptr<ExternalStorage> ExternalStorageExtension::Create(std::uint32_t constructionId) {
    return CreateFeature<ExternalStorage>(constructionId);
}

void ExternalStorageExtension::ValidateInventorySlots(ExternalStorage& storage, int slotsCount) {
    InventoryExtension::ChangeSlotsCountWithRearrangement(storage.GetInventory(), slotsCount);
}

std::shared_ptr<RainCatcher> RainCatcherExtension::Create(std::uint32_t constructionId) {
    return CreateFeature<RainCatcher>(constructionId);
}

void RainCatcherExtension::ValidateRainCatcherSlots(RainCatcher& rainCatcher, int slotsCount) {
    while (rainCatcher.GetSlots().GetCount() < slotsCount) {
        rainCatcher.GetSlots().Add(RainCatcherSlotExtension::Create());
    }
}

std::vector<models::Ingredient> RainCatcherExtension::TakeAll(RainCatcher& rainCatcher) {
    std::vector<models::Ingredient> held;
    for (const auto& slot : rainCatcher.GetSlots()) {
        if (ItemSlotExtension::AnyItem(slot->GetItemSlot())) {
            // The item and its count go into the result before the slot is cleared, since they are
            // read from that same slot.
            ItemInSlot& bottle = slot->GetItemSlot().GetItemInSlot();
            held.emplace_back(bottle.GetItem(), bottle.GetCount());
            ItemInSlotExtension::RemoveItemFromSlot(bottle);
        }
    }
    return held;
}

std::shared_ptr<RainCatcherSlot> RainCatcherSlotExtension::Create() {
    auto slot = RainCatcherSlot::Instantiate();
    slot->GetItemSlot().SetType(SlotType::Bottle);
    return slot;
}

void RainCatcherSlotExtension::StartProduction(RainCatcherSlot& slot, ItemSlot& bottleSlot) {
    if (MoveBottleIn(slot, bottleSlot)) {
        // Both values are reset so that the new bottle gets no water from the time before it came;
        // a failed move leaves them alone.
        slot.SetUpdateTime(Backend::GetServerTime());
        slot.SetAccumulatedAmount(0);
    }
}

void RainCatcherSlotExtension::FillImmediate(RainCatcherSlot& slot, ItemSlot& bottleSlot) {
    if (MoveBottleIn(slot, bottleSlot)) {
        ItemSlot& bottle = slot.GetItemSlot();
        ItemSlotExtension::IncreaseAmountOfItemsInSlot(bottle,
                                                       ItemSlotExtension::GetAvailableSlotsForItem(bottle));
    }
}

bool RainCatcherSlotExtension::UpdateSlot(RainCatcherSlot& slot) {
    const ServerSeconds now = Backend::GetServerTime();
    const auto elapsed = static_cast<float>(SecondsBetween(slot.GetUpdateTime(), now));
    // With 0.5 units a second, 5 seconds and 0.25 carried over, collected is 2.75: 2 units are
    // poured and 0.75 is kept. The present rain power is applied to the whole interval.
    const float collected = slot.GetAccumulatedAmount() + GetRainPower() * elapsed;
    const int wholeUnits = TruncateToInt(collected);
    if (!ItemSlotExtension::AnyItem(slot.GetItemSlot()) || wholeUnits <= 0) {
        // Time and remainder stay untouched here, so short intervals add up until they make a
        // whole unit.
        return false;
    }
    const int poured = ItemSlotExtension::IncreaseAmountOfItemsInSlot(slot.GetItemSlot(), wholeUnits);
    slot.SetUpdateTime(now);
    // When the bottle takes less than offered, the surplus and the fraction are dropped, so no
    // water is saved up for later.
    slot.SetAccumulatedAmount(poured == wholeUnits ? collected - static_cast<float>(wholeUnits) : 0);
    return poured > 0;
}

std::shared_ptr<ConstructionHarpoon> ConstructionHarpoonExtension::Create(std::uint32_t constructionId) {
    return CreateFeature<ConstructionHarpoon>(constructionId);
}

void ConstructionHarpoonExtension::AddUpgrade(ConstructionHarpoon& harpoon,
                                              const models::HarpoonUpgrade* upgrade) {
    auto bought = UpgradeInfo::Instantiate();
    bought->SetUpgrade(upgrade);
    harpoon.GetUpgrades().Add(bought);
    // Raised after the upgrade is stored, so listeners already find it in the harpoon's list.
    GlobalEvents::Raft().HarpoonUpgrade.Invoke(harpoon.Share(), upgrade);
}

} // namespace tide
