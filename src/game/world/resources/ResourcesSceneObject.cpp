/*
 * Turns hits with a tool into loot. Interact checks state and tool, and Hit then makes sure that
 * the next yield has room, hands it over if this hit is the yielding one, wears the tool, counts
 * down and saves. The remaining loots and hits live in the saved meta, while the rolled yield is
 * kept only in memory.
 */
#include "game/world/resources/ResourcesSceneObject.h"

#include "engine/base/Log.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/raft/inventory/InventoryController.h"

#include <nlohmann/json.hpp>

namespace tide {

namespace {

constexpr const char* COLLECTION_COUNT_KEY = "CollectionCount";
constexpr const char* HITS_KEY = "HitsForTheNextLoot";

} // namespace

/// The saved counts are read narrow, so that no save can overflow the hit points made of them.
void ResourcesSceneObject::Load() {
    CollisionChecker::Load();
    // Full counts from the config come first and stand if there is no readable meta. Both saved
    // numbers are read before the assignment, so a broken save cannot leave one of them behind.
    _metaData = lootConfig ? MetaData{lootConfig->collectionCount, lootConfig->hitsPerLoot} : MetaData{};
    ReadMeta([this](const std::string& meta) {
        const auto saved = nlohmann::json::parse(meta);
        _metaData = {saved.at(COLLECTION_COUNT_KEY).get<std::int16_t>(),
                     saved.at(HITS_KEY).get<std::int16_t>()};
    });
}

void ResourcesSceneObject::Save() {
    const nlohmann::json meta{{COLLECTION_COUNT_KEY, _metaData.collectionCount},
                              {HITS_KEY, _metaData.hitsForTheNextLoot}};
    SetMeta(meta.dump());
}

InventoryError ResourcesSceneObject::CanInteract() const {
    if (!CanCollect()) {
        return InventoryError::NotAvailable;
    }
    return _inventoryController->GetMiningItem(itemTypeRequired) ? InventoryError::None
                                                                 : InventoryError::NoItem;
}

InventoryError ResourcesSceneObject::Interact() {
    if (const InventoryError refusal = CanInteract(); refusal != InventoryError::None) {
        return refusal;
    }
    const InventoryError result = Hit();
    // A blow refused for want of room ends here, with no tool event and no call of the base.
    if (result == InventoryError::InventoryIsFull) {
        return result;
    }
    if (result == InventoryError::None) {
        GlobalEvents::Inventory().ToolWasUsed.Invoke(itemTypeRequired);
    }
    CollisionChecker::Interact();
    return result;
}

InventoryError ResourcesSceneObject::Hit() {
    const models::ItemsLoot* loot = lootConfig ? lootConfig->GetLoot() : nullptr;
    if (!loot) {
        Log::Error("No Loot");
        return InventoryError::None;
    }
    // No blow is struck toward loot that has no room: each one wears the tool, and the last would lose the
    // loot.
    if (const InventoryError refusal = RefuseBeforeUse(); refusal != InventoryError::None) {
        return refusal;
    }
    // CanInteract has already found such a tool, so Hit must be called only after it.
    const auto tool = _inventoryController->GetMiningItem(itemTypeRequired);
    // Decided before the counts change. With 3 hits per loot the counter goes 3, 2, 1, and the
    // third hit yields.
    const bool yields = IsNextHitYielding();
    const InventoryError result =
        yields ? _inventoryController->PickUpWhole(_nextYield) : InventoryError::None;
    if (yields) {
        // Emptied so that the next loot is rolled anew.
        _nextYield.clear();
    }
    ItemInSlotExtension::DamageItem(*tool, itemDamage);
    if (yields) {
        Spend();
    } else {
        --_metaData.hitsForTheNextLoot;
    }
    Save();
    return result;
}

InventoryError ResourcesSceneObject::RefuseBeforeUse() {
    const models::ItemsLoot* loot = lootConfig ? lootConfig->GetLoot() : nullptr;
    if (!loot || _inventoryController->CheckRoomFor(GetNextYield(*loot))) {
        return InventoryError::None;
    }
    return InventoryError::InventoryIsFull;
}

// Also true when there is no loot or the object is not collectable, as nothing then lacks room.
bool ResourcesSceneObject::HasRoomForItsYield() {
    const models::ItemsLoot* loot = lootConfig ? lootConfig->GetLoot() : nullptr;
    return !loot || !CanCollect() || _inventoryController->FindWhatFindsNoRoom(GetNextYield(*loot)).empty();
}

const ResourcesSceneObject::Roll& ResourcesSceneObject::GetNextYield(const models::ItemsLoot& loot) {
    // An empty list means not rolled yet.
    if (_nextYield.empty()) {
        _nextYield = ItemsLootExtension::GenerateLoot(loot);
    }
    return _nextYield;
}

// Needs a lootConfig, which Hit has checked by then.
void ResourcesSceneObject::Spend() {
    _metaData.hitsForTheNextLoot = lootConfig->hitsPerLoot;
    if (--_metaData.collectionCount <= 0) {
        SetState(SceneObjectState::Collected, true);
    }
}

int ResourcesSceneObject::GetMaxHP() const {
    return lootConfig ? lootConfig->collectionCount * lootConfig->hitsPerLoot : 0;
}

// Hits left for the current loot plus full rounds for the later ones. With 2 loots of 3 hits the
// maximum is 6; after 4 hits one loot and 2 hits are left, which gives 2 + 3 * 0 = 2.
int ResourcesSceneObject::GetCurrentHP() const {
    if (!lootConfig || _metaData.collectionCount <= 0) {
        return 0;
    }
    return _metaData.hitsForTheNextLoot + lootConfig->hitsPerLoot * (_metaData.collectionCount - 1);
}

std::string ResourcesSceneObject::GetLootConfigId() const {
    return lootConfig ? lootConfig->GetId() : "";
}

// Null keeps the present table. A yield rolled from the old table is dropped, but the counts are
// taken from the config only in Load, so the override has to come before it.
void ResourcesSceneObject::OverrideLoot(assets::ResourcesLootConfig* newLoot) {
    if (newLoot) {
        lootConfig = newLoot;
        _nextYield.clear();
    }
}

} // namespace tide
