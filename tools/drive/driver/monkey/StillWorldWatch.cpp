/*
 * Compares health, durability and wear between consecutive frames in which the world clock stands
 * still. `FindHarm` stores a fresh snapshot from `Take` each such frame and looks for a value
 * below the previous one, so it must run every frame.
 */
#include "drive/driver/monkey/StillWorldWatch.h"

#include "drive/driver/monkey/Census.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/processes/WorldClock.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/EnemyLogic.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace tide {

namespace {

constexpr SlotType HELD_AND_WORN[] = {SlotType::Weapon, SlotType::Head, SlotType::Chest, SlotType::Legs,
                                      SlotType::Boots};

} // namespace

std::vector<StillWorldWatch::Count> StillWorldWatch::Take() {
    std::vector<Count> counts;
    if (const StatusController* statuses = InjectHelper::GetStatusController()) {
        counts.push_back({statuses, "the hero's health", statuses->GetStatusValue(HeroStatType::Health)});
    }
    for (const EnemyLogic* enemy : Scenes::FindComponents<EnemyLogic>()) {
        counts.push_back(
            {enemy, fmt::format("the health of {}", enemy->GetNode().GetPath()), enemy->GetCurrentHP()});
    }
    if (const GameRaft* raft = InjectHelper::GetGameRaft()) {
        for (const GameRaft::Construction& piece : raft->GetConstructions()) {
            counts.push_back(
                {piece.get(),
                 fmt::format("the durability of piece {} ({})", piece->GetId(), piece->GetModel()->bexelId),
                 piece->GetDurability()});
        }
    }
    if (const InventoryController* inventory = InjectHelper::GetInventoryController()) {
        for (const SlotType type : HELD_AND_WORN) {
            const auto slot = inventory->GetEquippedSlotByType(type);
            // An empty slot gives no count, so taking an item off does not read as a fall to zero.
            if (slot && ItemSlotExtension::AnyItem(*slot)) {
                const records::ItemInSlot& stack = slot->GetItemInSlot();
                counts.push_back(
                    {slot.get(), "the wear left of " + DescribeItem(stack.GetItem()), stack.GetCount()});
            }
        }
    }
    return counts;
}

std::optional<std::string> StillWorldWatch::FindHarm() {
    // Both the old and the new state are needed: two still frames in a row make a comparison.
    const bool wasStill = std::exchange(_isStill, WorldClock::IsStill());
    if (!_isStill) {
        _counts.clear();
        return {};
    }
    std::vector<Count> counts = Take();
    const std::vector<Count> before = std::exchange(_counts, counts);
    // The first still frame only sets the baseline: health that drops from 80 to 70 as the world
    // stops is no harm, but 65 on the next frame is.
    if (!wasStill) {
        return {};
    }
    for (const Count& now : counts) {
        const auto was = std::ranges::find_if(before, [&now](const Count& count) {
            // The text must match too, since a slot may hold another item by now: 40 left of one
            // and then 10 of a differently described one is no fall.
            return count.whose == now.whose && count.what == now.what;
        });
        // The baseline moves each frame, so 50, 70, 60 is reported at 60. Only the first fall
        // found in a frame is told, and the next frame compares with the lowered values.
        if (was != before.end() && now.value < was->value) {
            return fmt::format("{} fell from {} to {}", now.what, was->value, now.value);
        }
    }
    return {};
}

} // namespace tide
