#include "drive/driver/monkey/OpenedContainers.h"

#include "engine/scene/Scenes.h"
#include "game/data/records/Islands.h"
#include "game/world/containers/ChestSceneObject.h"

#include <fmt/format.h>

namespace tide {

namespace {

bool IsOpen(SceneObjectState state) {
    return state == SceneObjectState::Opened || state == SceneObjectState::Collected;
}

} // namespace

OpenedContainers OpenedContainers::Look() {
    OpenedContainers look;
    look._scene = Scenes::GetCurrent().GetName();
    for (const ChestSceneObject* chest : Scenes::FindComponents<ChestSceneObject>(Search::IncludeInactive)) {
        const std::shared_ptr<records::SceneObject>& record = chest->GetRecord();
        if (record && chest->GetInventory() && IsOpen(record->GetState())) {
            Seen& seen = look._byRecord[record->GetId()];
            seen.name = chest->GetSystemName();
            seen.contents = {};
            seen.contents.Add(*chest->GetInventory());
        }
    }
    return look;
}

std::vector<std::string> OpenedContainers::DescribeChangesSince(const OpenedContainers& before) const {
    std::vector<std::string> changes;
    if (_scene != before._scene) {
        return changes;
    }
    for (const auto& [id, was] : before._byRecord) {
        const auto now = _byRecord.find(id);
        if (now == _byRecord.end()) {
            continue;
        }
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
