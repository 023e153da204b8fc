#pragma once

namespace tide {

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
/// loot comes in on his side of the raft instead, mirrored across him, and on his right a little nearer,
/// between the quick pockets and the hook's large buttons, which stand nearer the middle of the view than the
/// stick's pad does. It never comes in over the deck. A swimmer counts from the deck's edge nearest him.
[[nodiscard]] float FindLessonLaneX(float authoredX, RaftSpan raft, float heroX);

} // namespace tide
