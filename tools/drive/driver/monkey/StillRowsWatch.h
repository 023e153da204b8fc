#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tide {

class QuestView;

/// Watches the rows of the quest list after each tap: no row moves within the list for a moment after a
/// finger came down, so that a second tap in quick succession lands on what the player saw there. A scroll
/// moves the list as a whole and no row within it, so it is not counted.
class StillRowsWatch final : public Object {
public:
    static constexpr double MOMENT_SECONDS = 1;

    /// Notes where each row stands as a finger comes down.
    void OnPointerDown();
    /// After each frame: a row that has moved within the moment since the last tap.
    [[nodiscard]] std::optional<std::string> FindRowMoved();

private:
    struct Row {
        Ref<QuestView> view;
        std::shared_ptr<records::QuestData> quest;
        Vec3 place;
    };

    std::vector<Row> _rows;
    double _tappedAt = 0;
};

} // namespace tide
