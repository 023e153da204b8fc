/*
 * Each finger-down replaces a snapshot of the quest rows, and the per-frame check holds the live
 * rows to it until it expires or one move is reported; an empty snapshot means nothing to check.
 */
#include "drive/driver/monkey/StillRowsWatch.h"

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/records/Quests.h"
#include "game/ui/windows/quests/QuestView.h"

#include <fmt/format.h>

namespace tide {

namespace {

/// Less than any step of a row.
constexpr float STILL_DISTANCE = 1;

} // namespace

void StillRowsWatch::OnPointerDown() {
    _rows.clear();
    _tappedAt = Time::GetGameTime();
    for (QuestView* row : Scenes::FindComponents<QuestView>()) {
        _rows.push_back({row, row->GetData(), row->GetNode().GetLocalPosition()});
    }
}

std::optional<std::string> StillRowsWatch::FindRowMoved() {
    if (Time::GetGameTime() - _tappedAt > MOMENT_SECONDS) {
        _rows.clear();
    }
    for (const Row& row : _rows) {
        // A row that is gone, hidden or now shows another quest has no old place to keep, so it is
        // skipped.
        const bool isSame =
            row.view && row.view->GetNode().IsActiveInHierarchy() && row.view->GetData() == row.quest;
        if (isSame && Distance(row.view->GetNode().GetLocalPosition(), row.place) > STILL_DISTANCE) {
            const std::string moved = fmt::format("the row of quest {} moved {:.0f} within {:.2f} s of a tap",
                                                  row.quest->GetQuestModel()->bexelId,
                                                  Distance(row.view->GetNode().GetLocalPosition(), row.place),
                                                  Time::GetGameTime() - _tappedAt);
            // Cleared so that one shift is not reported again each frame; the message is built
            // first, as `row` refers into this vector.
            _rows.clear();
            return moved;
        }
    }
    return std::nullopt;
}

} // namespace tide
