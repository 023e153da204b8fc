/*
 * Brings a loaded profile into a playable state by editing its records in place. GameData calls
 * FillNewProfile first, then Validate, then CreateInitialRaft. The version number decides whether
 * start items are given, and moving it on makes that happen once; the other steps look for what is
 * missing, so they can run on every load without adding things twice. Missing design data is
 * logged and its step skipped, and the load goes on.
 */
#include "game/data/ProfileSetup.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "game/core/events/GeneralEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/records/Production.h"
#include "game/data/records/Profile.h"
#include "game/data/records/Raft.h"
#include "game/data/rules/Currencies.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "platform/backend/Backend.h"

namespace tide {

using namespace records;

namespace {

// The version here must equal NEW_PROFILE_VERSION, or FillNewProfile would pass the profile by.
// The five inventory slots and the first statuses are placeholders that the start configuration
// replaces, while the equipment slots stay and receive the start equipment.
constexpr std::string_view DEFAULT_PROFILE = R"({
  "raft": {"constructions": [], "id": 0, "lastConstructionId": 0, "position": {"x": 0, "y": 0}, "rotation": 0},
  "hero": {
    "status": {"statuses": [100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0]},
    "resources": {"itemSlots": [{"type": 512, "itemInSlot": {"bexelIdItem": "134", "count": 10}}]},
    "inventory": {"itemSlots": [
      {"type": 1, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 1, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 1, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 1, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 1, "itemInSlot": {"bexelIdItem": "0", "count": 0}}
    ]},
    "bag": {"itemSlots": []},
    "equippedItems": {"itemSlots": [
      {"type": 2, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 4, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 8, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 8, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 16, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 32, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 64, "itemInSlot": {"bexelIdItem": "0", "count": 0}},
      {"type": 128, "itemInSlot": {"bexelIdItem": "0", "count": 0}}
    ]}
  },
  "production": {
    "researches": {"available": [], "current": {"completeTime": 0}},
    "recipes": [], "workstations": [], "rainCatchers": [], "craftPoints": {"additionalPoints": []}
  },
  "environment": {"currentTime": 28800, "currentDay": 0, "isRain": false, "rainEnd": 0, "nextRain": 0},
  "version": 2
})";

constexpr std::string_view INITIAL_CELL_ID = "184";
// A two by two square; the order decides the ids, so (0, 0) gets 1 and (0, 1) gets 4.
constexpr Vector2i INITIAL_CELLS[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};

void Put(ItemSlot& slot, const models::ItemModel* item, int count) {
    slot.GetItemInSlot().SetItem(item);
    slot.GetItemInSlot().SetCount(count);
}

/// Entries beyond the last slot are dropped.
void PutInOrder(Inventory& inventory, const std::vector<models::Ingredient>& entries) {
    const int count = std::min(inventory.GetItemSlots().GetCount(), static_cast<int>(entries.size()));
    for (int index = 0; index < count; ++index) {
        Put(*inventory.GetItemSlots()[index], entries[index].item, entries[index].count);
    }
}

// Puts entries in by slot type rather than by position. An entry that finds no available slot of
// its type is skipped. The number of entries tried is capped by the number of slots: with 8 slots
// and 10 entries, the last two are not looked at.
void Equip(Inventory& equipment, const std::vector<models::Ingredient>& entries) {
    const int count = std::min(equipment.GetItemSlots().GetCount(), static_cast<int>(entries.size()));
    for (const models::Ingredient& entry : std::span(entries).first(count)) {
        if (const auto slot = InventoryExtension::GetAvailableSlotOfType(equipment, entry.item)) {
            Put(*slot, entry.item, entry.count);
        }
    }
}

void AddMissingStatuses(HeroStatus& status) {
    const int last = static_cast<int>(EnumValues<HeroStatType>().back());
    // Statuses are indexed by enum value, so the list must reach the last one. With a last value
    // of 11 and 9 entries, three zeros are added; existing values stay.
    while (status.GetStatuses().GetCount() <= last) {
        status.GetStatuses().Add(0);
    }
}

void SetStartStatuses(HeroStatus& status, const models::StartConfig& start) {
    // The list has to be long enough before values are set by index.
    AddMissingStatuses(status);
    status.GetStatuses().Set(static_cast<int>(HeroStatType::Health), start.health);
    status.GetStatuses().Set(static_cast<int>(HeroStatType::Water), start.water);
    status.GetStatuses().Set(static_cast<int>(HeroStatType::Food), start.food);
}

void GiveStartItems(Hero& hero, const models::StartConfig& start) {
    // The default slots go first, so that the configuration alone decides the size of the
    // inventory. The slots must exist before PutInOrder, which fills slots but adds none.
    hero.GetInventory().GetItemSlots().Clear();
    InventoryExtension::Expand(hero.GetInventory(), start.inventorySlots);
    PutInOrder(hero.GetResources(), start.resources);
    PutInOrder(hero.GetInventory(), start.items);
    Equip(hero.GetEquippedItems(), start.equippedItems);
}

void AddMissingEnergySlot(Inventory& resources) {
    auto& slots = resources.GetItemSlots();
    // A list with two or more slots is left as it is, whatever their types; only a shorter one
    // without an energy slot gets one.
    if (slots.GetCount() > 1 ||
        slots.Any([](const ItemSlot& slot) { return slot.GetType() == SlotType::Energy; })) {
        return;
    }
    const models::ItemModel* energy = Currencies::GetEnergy();
    if (!energy) {
        Log::Error("The design data has no energy item, so the profile gets no energy slot");
        return;
    }
    const auto slot = ItemSlotExtension::Create(SlotType::Energy);
    // The new slot starts with a full stack.
    Put(*slot, energy, energy->maxStack);
    slots.Add(slot);
}

void MakeAvailable(Location& location, const models::LocationConfig* sea) {
    // Locations are compared by model pointer, and one already listed keeps its update time.
    if (location.GetAvailableLocations().Any(
            [sea](const LocationInfo& info) { return info.GetLocation() == sea; })) {
        return;
    }
    const auto info = LocationInfo::Instantiate();
    info->SetLocation(sea);
    info->SetUpdate(Backend::GetServerTime());
    location.GetAvailableLocations().Add(info);
}

void AddMissingLocations(Location& location) {
    // A saved location is kept; the start location only fills a gap.
    if (!location.GetCurrentLocation()) {
        location.SetCurrentLocation(DataEditor::GetStartLocation());
    }
    for (const models::LocationConfig* sea : DataEditor::GetLocationConfigs()) {
        // A duplicate that lost its id to another model would never be found again, and be added on every
        // load.
        if (sea->alwaysAvailable && DataEditor::GetModelByBexelId(sea->bexelId) == sea) {
            MakeAvailable(location, sea);
        }
    }
}

/// A harpoon's upgrades are kept by its construction's id; one that names no construction of the raft
/// belongs to nothing and would only grow the save.
void DropHarpoonsOfMissingConstructions(Production& production, const Raft& raft) {
    // With an empty raft this drops every harpoon. That matters before CreateInitialRaft, whose
    // cells take the ids from 1 up: an old harpoon could otherwise end up belonging to a new floor
    // cell.
    production.GetHarpoons().RemoveAll([&raft](const ConstructionHarpoon& harpoon) {
        return !raft.GetConstructions().Any(
            [&harpoon](const Construction& built) { return built.GetId() == harpoon.GetConstructionId(); });
    });
}

std::shared_ptr<Construction> MakeInitialCell(const models::ConstructionModel& floor, std::uint32_t id,
                                              Vector2i position) {
    auto cell = Construction::Instantiate();
    cell->SetId(id);
    cell->SetModel(&floor);
    cell->SetPosition(position);
    cell->SetRotation(RotationType::Top);
    // A new cell starts at the full durability of its model.
    cell->SetDurability(floor.durability);
    return cell;
}

} // namespace

std::string_view ProfileSetup::GetDefaultText() {
    return DEFAULT_PROFILE;
}

void ProfileSetup::FillNewProfile(Profile& profile) {
    if (profile.GetVersion() != NEW_PROFILE_VERSION) {
        return;
    }
    const models::GameConfig* config = DataEditor::GetGameConfig();
    // The version is still the new one at this point, so a later load can try the filling again.
    if (!config) {
        Log::Error("The design data selects no GameConfig, so the new profile stays unfilled");
        return;
    }
    // Marks the profile as filled, so that later loads do not hand out the start items again and
    // overwrite what the player has.
    profile.SetVersion(OLD_PROFILE_VERSION);
    GlobalEvents::General().isFirstSession = true;
    GiveStartItems(profile.GetHero(), config->startConfig);
    SetStartStatuses(profile.GetHero().GetStatus(), config->startConfig);
    profile.GetTutorial().SetEnabled(true);
}

void ProfileSetup::Validate(Profile& profile) {
    // Old profiles may lack statuses that the enum has gained. A profile just filled passes
    // through here as well.
    AddMissingStatuses(profile.GetHero().GetStatus());
    AddMissingEnergySlot(profile.GetHero().GetResources());
    AddMissingLocations(profile.GetLocation());
    DropHarpoonsOfMissingConstructions(profile.GetProduction(), profile.GetRaft());
    // Levels count from 1, so 0 means that none was set.
    if (profile.GetPlayerInfo().GetLevel() == 0) {
        profile.GetPlayerInfo().SetLevel(1);
    }
}

void ProfileSetup::CreateInitialRaft(Raft& raft) {
    // One construction is enough to leave the raft alone, even if the initial cells are gone.
    if (!raft.GetConstructions().IsEmpty()) {
        return;
    }
    const auto* floor = DataEditor::GetModelByBexelId<models::ConstructionModel>(INITIAL_CELL_ID);
    if (!floor) {
        Log::Error("The design data has no construction {} to make the first raft of", INITIAL_CELL_ID);
        return;
    }
    std::uint32_t lastId = 0;
    // The id is raised before use, so the four cells get 1 to 4 and no cell has id 0.
    for (const Vector2i position : INITIAL_CELLS) {
        raft.GetConstructions().Add(MakeInitialCell(*floor, ++lastId, position));
    }
    // Records the highest id in use, 4 here, which has to agree with the cells just added.
    raft.SetLastConstructionId(lastId);
}

} // namespace tide
