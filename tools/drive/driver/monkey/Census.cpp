/*
 * Counts the items in the hero's saved inventories and compares such counts. The static builders
 * stack on one another, from what is carried to everything owned, and feed each inventory through
 * `Add` into one map keyed by `DescribeItem`. Lookups and comparisons use the same key, so its
 * format must be the same wherever a census is filled or read. With no profile loaded the builders
 * return an empty census.
 */
#include "drive/driver/monkey/Census.h"

#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/records/Hero.h"
#include "game/data/records/Inventory.h"
#include "game/data/records/Production.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

Census Census::OfCarried() {
    Census census;
    if (const GameProfile* profile = GameData::GetGameProgress()) {
        const records::Hero& hero = profile->GetHero();
        for (const records::Inventory* inventory :
             {&hero.GetResources(), &hero.GetInventory(), &hero.GetBag(), &hero.GetEquippedItems()}) {
            census.Add(*inventory);
        }
    }
    return census;
}

Census Census::OfCarriedAndMail() {
    Census census = OfCarried();
    if (const GameProfile* profile = GameData::GetGameProgress()) {
        census.Add(profile->GetMailBox());
    }
    return census;
}

Census Census::OfDeathBag() {
    Census census;
    if (const GameProfile* profile = GameData::GetGameProgress()) {
        census.Add(profile->GetHero().GetDeathBag().GetInventory());
    }
    return census;
}

Census Census::OfEverything() {
    Census census = OfCarriedAndMail();
    census.Add(OfDeathBag());
    if (const GameProfile* profile = GameData::GetGameProgress()) {
        for (const auto& storage : profile->GetProduction().GetExternalStorage()) {
            census.Add(storage->GetInventory());
        }
    }
    return census;
}

void Census::Add(const records::Inventory& inventory) {
    for (const auto& slot : inventory.GetItemSlots()) {
        // Energy comes back with the clock.
        if (slot->GetType() != SlotType::Energy) {
            Add(slot->GetItemInSlot().GetItem(), slot->GetItemInSlot().GetCount());
        }
    }
}

void Census::Add(const Census& other) {
    for (const auto& [item, count] : other._counts) {
        // An item new to the map starts from 0 here, so kinds found only in `other` are taken over
        // too.
        _counts[item] += count;
    }
}

bool Census::HasSomeOfEach(const Census& other) const {
    // Only the presence of each kind matters, not how many: 1 against 5 passes. An empty `other`
    // gives true here, but false in `HasAnyOf`.
    return std::ranges::all_of(other._counts,
                               [this](const auto& entry) { return _counts.contains(entry.first); });
}

bool Census::HasAnyOf(const Census& other) const {
    return std::ranges::any_of(other._counts,
                               [this](const auto& entry) { return _counts.contains(entry.first); });
}

void Census::Add(const models::ItemModel* item, int count) {
    // Skipping zero counts keeps them from making an entry, which the presence tests would take
    // for an item held.
    if (item && count != 0) {
        _counts[DescribeItem(item)] += count;
    }
}

int Census::Get(const models::ItemModel* item) const {
    // A null item is looked up as "nothing", a key that `Add` does not make for null, so the
    // answer is 0.
    const auto found = _counts.find(DescribeItem(item));
    return found == _counts.end() ? 0 : found->second;
}

Census Census::GetExcessOver(const Census& other) const {
    Census excess;
    for (const auto& [item, count] : _counts) {
        const auto there = other._counts.find(item);
        // Only surpluses are kept: 5 and 1 against 2 and 4 leave 3 of the first item and nothing
        // of the second. An empty result thus means no gain, not equality, and losses show when
        // the two are swapped.
        if (const int more = count - (there == other._counts.end() ? 0 : there->second); more > 0) {
            excess._counts[item] = more;
        }
    }
    return excess;
}

Census Census::Within(const Census& kinds) const {
    Census within;
    for (const auto& [item, count] : _counts) {
        if (kinds._counts.contains(item)) {
            // The count is this census's own; that of `kinds` plays no part.
            within._counts[item] = count;
        }
    }
    return within;
}

std::string Census::DescribeExcessOver(const Census& other) const {
    std::string text;
    for (const auto& [item, count] : _counts) {
        const auto there = other._counts.find(item);
        if (const int excess = count - (there == other._counts.end() ? 0 : there->second); excess > 0) {
            // The items come in the order of the map's keys, each with its id, as "3 Plank (12), 1
            // Rope (7)". With no excess the text is empty.
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", excess, item);
        }
    }
    return text;
}

std::string DescribeItem(const models::ItemModel* item) {
    return item ? fmt::format("{} ({})", item->assetName, item->bexelId) : "nothing";
}

} // namespace tide
