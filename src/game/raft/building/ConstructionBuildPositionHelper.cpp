/*
 * Chooses the cell where a preview first appears. MoveToSuggestedPlace takes a centre, ranks the
 * valid cells around it by distance and moves the target to the first that the raft accepts. The
 * centre comes from the construction last suggested or finished, which is forgotten when a window
 * closes.
 */
#include "game/raft/building/ConstructionBuildPositionHelper.h"

#include "engine/scene/Screen.h"
#include "game/core/events/UiEvents.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"

#include <algorithm>

namespace tide {

namespace {

// The search covers a square of 7 by 7, so at most 49 cells are tried.
constexpr int SEARCH_RADIUS = 3; ///< Cells.

} // namespace

void ConstructionBuildPositionHelper::Initialize() {
    _token = MessageHub::Subscribe<ConstructionFinished>(
        {this, &ConstructionBuildPositionHelper::OnConstructionFinished});
    GlobalEvents::Ui().WindowWasClosed.Add({this, &ConstructionBuildPositionHelper::OnWindowWasClosed});
}

void ConstructionBuildPositionHelper::Dispose() {
    // Both subscriptions call back into this object, so both have to be undone before it goes
    // away.
    MessageHub::Unsubscribe(_token);
    GlobalEvents::Ui().WindowWasClosed.Remove({this, &ConstructionBuildPositionHelper::OnWindowWasClosed});
}

void ConstructionBuildPositionHelper::MoveToSuggestedPlace(GameConstructionBeh* target) {
    if (target) {
        const std::shared_ptr<GameConstruction> construction = target->GetGameConstruction();
        // The centre is read before the remembered construction is replaced; the other way round,
        // the target would be searched for around its own position.
        target->Move(FindNewPosition(GetCenter(*construction->GetModel()), *construction));
        _prevGameConstruction = construction;
    }
}

Vector2i ConstructionBuildPositionHelper::FindNewPosition(Vector2i centerCellPos,
                                                          const GameConstruction& construction) const {
    const std::vector<Vector2i> cells = GetCellsAround(centerCellPos);
    const auto best = std::ranges::find_if(
        cells, [&](Vector2i cell) { return _raft.CanPlaceConstructionAt(construction, cell); });
    if (best != cells.end()) {
        return *best;
    }
    // When the centre is a valid cell it sorts first, at distance 0, so index 1 is a neighbour and
    // the preview does not land right on the centre. With fewer than two cells the construction
    // stays where it is.
    return cells.size() > 1 ? cells[1] : construction.GetPosition();
}

Vector2i ConstructionBuildPositionHelper::GetCenter(const models::ConstructionModel& model) const {
    if (_prevGameConstruction) {
        return _prevGameConstruction->GetPosition();
    }
    // With nothing remembered, a ray through the middle of the screen picks the spot, measured for
    // an unturned footprint. If it hits nothing, the search starts at cell zero.
    const std::optional<Vec3> hit =
        _objectPicker.GetProjectionHitPoint(Vec2(Screen::GetSize()) / 2.0f, RAY_LENGTH);
    return hit ? ConstructionModelExtension::GetBoardPosition(model, *hit, RotationType::Top)
               : Vector2i::Zero();
}

std::vector<Vector2i> ConstructionBuildPositionHelper::GetCellsAround(Vector2i center) const {
    std::vector<Vector2i> cells;
    for (int x = center.x - SEARCH_RADIUS; x <= center.x + SEARCH_RADIUS; ++x) {
        for (int y = center.y - SEARCH_RADIUS; y <= center.y + SEARCH_RADIUS; ++y) {
            if (_raft.GetBoard().IsCellValid({x, y}, false)) {
                cells.push_back({x, y});
            }
        }
    }
    // Being stable, the sort leaves equal distances in scan order, lower x first and then lower y.
    // Around (5,5) the list begins (5,5), (4,5), (5,4), if all are valid.
    std::ranges::stable_sort(cells, {},
                             [center](Vector2i cell) { return (cell - center).GetSqrMagnitude(); });
    return cells;
}

void ConstructionBuildPositionHelper::OnConstructionFinished(const ConstructionFinished& message) {
    // Content that yields no construction is ignored, and the earlier centre stays.
    if (const GameConstructionBeh* finished = GameConstructionBeh::Of(message.content.Get())) {
        _prevGameConstruction = finished->GetGameConstruction();
    }
}

} // namespace tide
