#include "game/sea/loot/LessonLane.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/ui/hud/actions/LootButtons.h"
#include "game/ui/hud/actions/PocketButtons.h"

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

/// The quick pockets' row and the button that takes loot by hand, in screen pixels from the bottom left.
struct FootButtons {
    Rect pockets;
    Rect hand;
};

std::optional<FootButtons> FindFootButtons() {
    const auto* pockets = Scenes::FindComponent<PocketButtonsManager>();
    const auto* hand = Scenes::FindComponent<TakeLootByHandButton>(Search::IncludeInactive);
    const auto* pocketsRect = pockets ? pockets->GetNode().GetComponent<RectTransform>() : nullptr;
    const auto* handRect = hand ? hand->GetNode().GetComponent<RectTransform>() : nullptr;
    if (!pocketsRect || !handRect) {
        return std::nullopt;
    }
    const FootButtons foot{pocketsRect->GetScreenRect(), handRect->GetScreenRect()};
    if (foot.pockets.IsEmpty() || foot.hand.IsEmpty()) {
        return std::nullopt;
    }
    return foot;
}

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

float FindLessonLaneX(float authoredX, RaftSpan raft, float heroX, std::optional<float> rightLaneX) {
    const float stand = std::clamp(heroX, raft.left, raft.right);
    const bool isHeroOnTheRight = stand >= (raft.left + raft.right) / 2;
    const float leftBy = authoredX < 0 ? -authoredX : authoredX / RIGHT_SHARE;
    if (isHeroOnTheRight) {
        return std::max(rightLaneX.value_or(stand + leftBy * RIGHT_SHARE), raft.right + DECK_CLEARANCE);
    }
    return std::min(stand - leftBy, raft.left - DECK_CLEARANCE);
}

std::optional<float> FindRightLaneOnScreen(const Camera& camera, float height) {
    const std::optional<FootButtons> foot = FindFootButtons();
    if (!foot) {
        return std::nullopt;
    }
    const float gapMiddle = (foot->pockets.GetMax().x + foot->hand.GetMin().x) / 2;
    const Ray look = camera.ScreenPointToRay({gapMiddle, foot->hand.GetCenter().y});
    if (look.direction.y >= 0) {
        return std::nullopt;
    }
    // Across from the camera, which follows the hero: measured from where it stands, the lane is the one it
    // will show once it has caught up with him.
    const Vec3 met = look.origin + look.direction * ((height - look.origin.y) / look.direction.y);
    return met.x - camera.GetNode().GetPosition().x;
}

std::optional<Rect> FindFootButtonsOnScreen() {
    const std::optional<FootButtons> foot = FindFootButtons();
    if (!foot) {
        return std::nullopt;
    }
    const float top = std::max(foot->pockets.GetMax().y, foot->hand.GetMax().y);
    return Rect{{foot->pockets.GetMin().x, 0}, {foot->hand.GetMax().x - foot->pockets.GetMin().x, top}};
}

} // namespace tide
