/*
 * Takes a snapshot of what the open containers of the current scene hold, and compares two such
 * snapshots in words. Look() sorts each saved container by its record's state, into contents by
 * record id or into the set of shut ids, and notes when the island may restock.
 * DescribeChangesSince() is called on the later snapshot with the earlier one as its argument, and
 * walks the earlier one's open containers, so one opened in between is not compared.
 */
#include "drive/driver/monkey/OpenedContainers.h"

#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Islands.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/Backend.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

bool IsOpen(SceneObjectState state) {
    return state == SceneObjectState::Opened || state == SceneObjectState::Collected;
}

/// A child island keeps its parent's clock.
std::optional<ServerSeconds> FindRestockTime() {
    // No time comes back without a controller, a current island or its info, or while the island's
    // own stamp is 0; the comparison then takes no restock as due.
    const IslandsController* islands = InjectHelper::GetIslandController();
    const models::IslandModel* island = islands ? islands->GetCurrentIsland() : nullptr;
    const auto own = island ? islands->GetIslandInfo(island) : nullptr;
    if (!own || own->GetUpdate() == 0) {
        return std::nullopt;
    }
    // Stamp and reset length both come from the parent where there is one; a parent without info
    // lends its length to the island's own stamp. A negative length counts as 0: a stamp of 1000
    // gives 1600 with a length of 600, and 1000 with -5.
    const models::IslandModel* clock = island->parent ? island->parent.Get() : island;
    const auto stamped = islands->GetIslandInfo(clock);
    return (stamped ? stamped->GetUpdate() : own->GetUpdate()) +
           static_cast<ServerSeconds>(std::max(clock->resetTime, 0));
}

/// Its name for quests, or else where it lies, as a creature's remains have none of their own.
std::string NameOf(const ChestSceneObject& chest) {
    const std::string name = chest.GetSystemName();
    return name.empty() ? chest.GetNode().GetPath() : name;
}

} // namespace

OpenedContainers OpenedContainers::Look() {
    OpenedContainers look;
    look._scene = Scenes::GetCurrent().GetName();
    look._restockFrom = FindRestockTime();
    for (const ChestSceneObject* chest : Scenes::FindComponents<ChestSceneObject>(Search::IncludeInactive)) {
        // One that starts afresh at every scene start keeps nothing across a relaunch, as the remains of a
        // shark at sea: its record is new and unsaved, and its id tells it from no other.
        if (chest->resetType == SceneObjectBeh::ResetType::AlwaysReset) {
            continue;
        }
        const std::shared_ptr<records::SceneObject>& record = chest->GetRecord();
        if (record && !IsOpen(record->GetState())) {
            look._shut.insert(record->GetId());
        }
        // An open container without an inventory enters neither collection, so a later comparison
        // passes over it instead of calling it emptied or shut.
        if (record && chest->GetInventory() && IsOpen(record->GetState())) {
            Seen& seen = look._byRecord[record->GetId()];
            seen.name = NameOf(*chest);
            seen.contents = {};
            seen.contents.Add(*chest->GetInventory());
        }
    }
    return look;
}

std::vector<std::string> OpenedContainers::DescribeChangesSince(const OpenedContainers& before) const {
    std::vector<std::string> changes;
    // Record ids are told apart within one island, so snapshots of two scenes would match
    // unrelated containers.
    if (_scene != before._scene) {
        return changes;
    }
    for (const auto& [id, was] : before._byRecord) {
        const auto now = _byRecord.find(id);
        if (now == _byRecord.end()) {
            // The due time is the earlier snapshot's, but the clock is read now, so compare soon
            // after the later look: a restock falling due in between would excuse a container shut
            // too early.
            const bool isRestockDue = before._restockFrom && Backend::GetServerTime() >= *before._restockFrom;
            // An id that is neither open nor shut now has no container to judge, and is passed
            // over.
            if (_shut.contains(id) && !isRestockDue) {
                changes.push_back(fmt::format("{}: shut again before its island's restock", was.name));
            }
            continue;
        }
        // The excess is taken both ways, since each call tells one side: 3 of an item before and 5
        // now give 2 more and nothing fewer.
        const std::string more = now->second.contents.DescribeExcessOver(was.contents);
        const std::string fewer = was.contents.DescribeExcessOver(now->second.contents);
        if (!more.empty() || !fewer.empty()) {
            changes.push_back(fmt::format("{}: {} more, {} fewer", was.name, more.empty() ? "nothing" : more,
                                          fewer.empty() ? "nothing" : fewer));
        }
    }
    return changes;
}

} // namespace tide
