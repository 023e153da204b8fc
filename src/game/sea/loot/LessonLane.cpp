#include "game/sea/loot/LessonLane.h"

#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>
#include <vector>

namespace tide {

namespace {

/// Of the distance from the hero at which the lesson sets loot on his left, the share at which it comes in on
/// his right.
constexpr float RIGHT_SHARE = 0.95f;
/// How far beyond the deck's edge the middle of a lesson's loot keeps, so that none of it drifts under the
/// deck.
constexpr float DECK_CLEARANCE = 1;

} // namespace

RaftSpan FindRaftSpan(const GameRaft& raft) {
    constexpr float HALF_CELL = ConstructionModelExtension::CELL_SIZE / 2;
    std::vector<float> middles;
    for (const auto& construction : raft.GetConstructions()) {
        middles.push_back(ConstructionModelExtension::GetWorldPosition(
                              *construction->GetModel(), construction->GetPosition(), RotationType::Top)
                              .x);
    }
    if (middles.empty()) {
        return {-HALF_CELL, HALF_CELL};
    }
    return {std::ranges::min(middles) - HALF_CELL, std::ranges::max(middles) + HALF_CELL};
}

float FindLessonLaneX(float authoredX, RaftSpan raft, float heroX) {
    const float stand = std::clamp(heroX, raft.left, raft.right);
    const bool isHeroOnTheRight = stand >= (raft.left + raft.right) / 2;
    const float leftBy = authoredX < 0 ? -authoredX : authoredX / RIGHT_SHARE;
    if (isHeroOnTheRight) {
        return std::max(stand + leftBy * RIGHT_SHARE, raft.right + DECK_CLEARANCE);
    }
    return std::min(stand - leftBy, raft.left - DECK_CLEARANCE);
}

} // namespace tide
