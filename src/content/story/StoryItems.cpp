/*
 * Finds out where each one-time item of the story is now, from a player's profile alone.
 * `LocateIn` looks through the places that can hold the item, and then for traces of its having
 * been used. `FindLostIn` and `FindUnrecordedIn` compare that with the milestones, which record
 * items under their ids. The work is done in templates because two profile types offer the same
 * getters; the public overloads just pick the type.
 */
#include "content/story/StoryItems.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/production/ProductionExtension.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tide {

namespace {

/// Each key, and the milestone of the door it opens.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> KEYS{{
    {"1062", StoryItems::HOLD_OPENED},
    {"1063", StoryItems::LAIR_OPENED},
}};

bool HasMilestone(const records::PlayerStatistics& statistics, std::string_view name) {
    return statistics.GetMilestones().Any([name](const std::string& milestone) { return milestone == name; });
}

/// A slot kept for the item while it holds none, as the engine's collector keeps one for each part it waits
/// for, holds nothing of it.
bool HoldsIn(const records::Inventory& inventory, const models::ItemModel& item) {
    return inventory.GetItemSlots().Any([&item](const records::ItemSlot& slot) {
        // The slot has to be checked before its item is read. Items are compared by address, so
        // `item` must be the shared model itself, not a copy.
        return ItemSlotExtension::AnyItem(slot) && slot.GetItemInSlot().GetItem() == &item;
    });
}

// Covers what the hero has at hand. The death bag is left out, as `LocateIn` reports it as a place
// of its own.
template <class Profile> bool IsHeld(const Profile& profile, const models::ItemModel& item) {
    const records::Hero& hero = profile.GetHero();
    return std::ranges::any_of(
        std::array{&hero.GetResources(), &hero.GetInventory(), &hero.GetBag(), &hero.GetEquippedItems()},
        [&](const records::Inventory* inventory) { return HoldsIn(*inventory, item); });
}

/// Only a storage whose construction still stands counts: one lost to the sea keeps its record.
template <class Profile> bool IsStored(const Profile& profile, const models::ItemModel& item) {
    const auto& constructions = profile.GetRaft().GetConstructions();
    return profile.GetProduction().GetExternalStorage().Any([&](const records::ExternalStorage& storage) {
        // The storage knows its construction by id alone, so the raft is searched for a match that
        // still has durability. A storage without one counts as gone, with all it holds.
        const bool stands = constructions.Any([&](const records::Construction& construction) {
            return construction.GetId() == storage.GetConstructionId() && construction.GetDurability() > 0;
        });
        return stands && HoldsIn(storage.GetInventory(), item);
    });
}

bool IsResearched(const records::Production& production, const models::ItemModel& item) {
    const auto* action = ItemModelExtension::GetActionOfType<models::ItemActionResearch>(&item);
    const models::ResearchModel* research = action ? action->research.Get() : nullptr;
    // Either trace is enough: the research being available, or the recipe it leads to. An item
    // without a research action yields null and counts as not researched.
    return research && (ProductionExtension::IsResearchAvailable(production, research) ||
                        ProductionExtension::IsRecipeAvailable(production, research->recipe));
}

bool IsSeaOpen(const records::Location& location, const models::ItemModel& item) {
    const auto* action = ItemModelExtension::GetActionOfType<models::ItemActionMap>(&item);
    const models::LocationConfig* sea = action ? action->location.Get() : nullptr;
    // An item with no map action, or one that names no location, leaves `sea` null and opens
    // nothing.
    return sea && location.GetAvailableLocations().Any(
                      [sea](const records::LocationInfo& open) { return open.GetLocation() == sea; });
}

/// Whether a construction of a later grade than one whose upgrade asks for the item stands on the raft.
bool IsBuiltIn(const records::Raft& raft, const models::ItemModel& item) {
    // True if the price of this model's own upgrade includes the item, in whatever amount.
    const auto asksFor = [&](const models::ConstructionModel& model) {
        return std::ranges::any_of(model.upgrade.price,
                                   [&](const models::Ingredient& price) { return price.item == &item; });
    };
    // Follows the chain of upgrades, starting from the grade after `model`. If going from A to B
    // costs the item and C follows B, then a B or a C on the raft shows that it was spent, while
    // an A does not. The walk ends at a grade with no next one, so the chain must not loop.
    const auto standsAfter = [&](const models::ConstructionModel& model) {
        for (const models::ConstructionModel* grade = model.upgrade.next.Get(); grade;
             grade = grade->upgrade.next.Get()) {
            if (raft.GetConstructions().Any(
                    [grade](const records::Construction& built) { return built.GetModel() == grade; })) {
                return true;
            }
        }
        return false;
    };
    // The price is checked first, so the raft is searched just for the few models whose upgrade
    // asks for the item.
    return std::ranges::any_of(
        DataEditor::GetConstructionModels(),
        [&](const models::ConstructionModel* model) { return asksFor(*model) && standsAfter(*model); });
}

// An item that is not in `KEYS` opens no door and gives false, so a new key needs a row there
// before its use is noticed.
bool IsDoorOpened(const records::PlayerStatistics& statistics, const models::ItemModel& item) {
    return std::ranges::any_of(KEYS, [&](const auto& key) {
        return key.first == item.bexelId && HasMilestone(statistics, key.second);
    });
}

// Using an item up leaves it in no inventory, so its effect on the profile is the evidence. A new
// way to spend a story item needs a check here, or the item will be reported as lost.
template <class Profile> bool IsUsed(const Profile& profile, const models::ItemModel& item) {
    return IsResearched(profile.GetProduction(), item) || IsSeaOpen(profile.GetLocation(), item) ||
           IsBuiltIn(profile.GetRaft(), item) || IsDoorOpened(profile.GetPlayerStatistics(), item);
}

// The first match wins, so the order matters: an item that is in the hero's bag and has also left
// a trace of use is `Held`, not `Used`.
template <class Profile> StoryItemPlace LocateIn(const Profile& profile, const models::ItemModel& item) {
    using enum StoryItemPlace;
    if (IsHeld(profile, item)) {
        return Held;
    }
    if (IsStored(profile, item)) {
        return Stored;
    }
    if (HoldsIn(profile.GetMailBox(), item)) {
        return Mail;
    }
    if (HoldsIn(profile.GetHero().GetDeathBag().GetInventory(), item)) {
        return DeathBag;
    }
    // Traces of use are looked for last, once no inventory has the item.
    return IsUsed(profile, item) ? Used : Nowhere;
}

template <class Profile> std::vector<const models::ItemModel*> FindLostIn(const Profile& profile) {
    std::vector<const models::ItemModel*> lost;
    for (const models::ItemModel* item : StoryItems::List()) {
        // Lost means that the milestone says the item was once obtained, yet no place holds it and
        // nothing shows that it was used. An item without its milestone is skipped, as the player
        // may simply not have found it yet.
        if (HasMilestone(profile.GetPlayerStatistics(), StoryItems::GetMilestone(*item)) &&
            LocateIn(profile, *item) == StoryItemPlace::Nowhere) {
            lost.push_back(item);
        }
    }
    return lost;
}

template <class Profile> std::vector<const models::ItemModel*> FindUnrecordedIn(const Profile& profile) {
    std::vector<const models::ItemModel*> unrecorded;
    for (const models::ItemModel* item : StoryItems::List()) {
        // The opposite mismatch: the item is there but its milestone is missing. Only what the
        // hero holds or a standing storage keeps counts here; an item in the mail or the death bag
        // is not reported.
        const bool isKept = IsHeld(profile, *item) || IsStored(profile, *item);
        if (isKept && !HasMilestone(profile.GetPlayerStatistics(), StoryItems::GetMilestone(*item))) {
            unrecorded.push_back(item);
        }
    }
    return unrecorded;
}

} // namespace

// Story items are those marked as one-time loot in the game data, in the order of that data. The
// list is gathered anew on each call, so a caller that needs it often should keep it.
std::vector<const models::ItemModel*> StoryItems::List() {
    std::vector<const models::ItemModel*> items;
    std::ranges::copy_if(
        DataEditor::GetItemModels(), std::back_inserter(items), [](const models::ItemModel* item) {
            return ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::OneTimeLoot);
        });
    return items;
}

// The id doubles as the name of the milestone, so changing an item's id cuts it off from the
// milestones already recorded in profiles.
std::string_view StoryItems::GetMilestone(const models::ItemModel& item) {
    return item.bexelId;
}

StoryItemPlace StoryItems::Locate(const records::Profile& profile, const models::ItemModel& item) {
    return LocateIn(profile, item);
}

StoryItemPlace StoryItems::Locate(const GameProfile& profile, const models::ItemModel& item) {
    return LocateIn(profile, item);
}

std::vector<const models::ItemModel*> StoryItems::FindLost(const records::Profile& profile) {
    return FindLostIn(profile);
}

std::vector<const models::ItemModel*> StoryItems::FindLost(const GameProfile& profile) {
    return FindLostIn(profile);
}

std::vector<const models::ItemModel*> StoryItems::FindUnrecorded(const records::Profile& profile) {
    return FindUnrecordedIn(profile);
}

std::vector<const models::ItemModel*> StoryItems::FindUnrecorded(const GameProfile& profile) {
    return FindUnrecordedIn(profile);
}

} // namespace tide
