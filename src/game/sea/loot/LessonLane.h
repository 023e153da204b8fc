#pragma once

#include "engine/base/Geometry.h"

#include "engine/base/Geometry.h"

#include <optional>

namespace tide {

class Camera;
class GameRaft;

/// The raft's edges along x, in world units.
struct RaftSpan {
    float left = 0;
    float right = 0;
};

/// From the middles of the raft's pieces, each widened by half a cell; one cell about the origin for a raft
/// with no pieces.
[[nodiscard]] RaftSpan FindRaftSpan(const GameRaft& raft);

/// Where across the sea a lesson's loot floats in. The lesson sets it where a hero on the board's middle
/// line, x = 0, sees it come in on one side of the raft; it comes in as far from the hero as that wherever he
/// stands, so that it is drawn where the lesson's author saw it drawn, clear of the HUD. Once the hero stands
/// in the raft's other half, that lane would lie over the deck or drift under the HUD's corner beside it: the
/// loot comes in on his side of the raft instead, mirrored across him; on his right, in `rightLaneX` where
/// it is given (see `FindRightLaneOnScreen`), or else a little nearer than on his left, since the hook's
/// large buttons stand nearer the middle of the view than the stick's pad does. It never comes in over the
/// deck. A swimmer counts from the deck's edge nearest him.
[[nodiscard]] float FindLessonLaneX(float authoredX, RaftSpan raft, float heroX,
                                    std::optional<float> rightLaneX = std::nullopt);

/// How far across the sea from the camera, at the height `height`, it sees the middle of the gap at the foot
/// of the screen between the quick pockets and the button that takes loot by hand. The pockets stand in the
/// middle of the foot and the button in its corner, so the gap lies elsewhere on every shape of screen: loot
/// drifting down the view there passes between them. None while the HUD holds neither.
[[nodiscard]] std::optional<float> FindRightLaneOnScreen(const Camera& camera, float height);

/// The foot of the screen under the quick pockets and the button that takes loot by hand, from the pockets'
/// left edge to the button's right one and up to the higher of their tops, in screen pixels from the bottom
/// left. Loot there drifts under them; a lesson's comes round from there as from out of the view. None while
/// the HUD holds neither.
[[nodiscard]] std::optional<Rect> FindFootButtonsOnScreen();

} // namespace tide
