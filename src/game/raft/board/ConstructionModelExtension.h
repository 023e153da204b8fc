#pragma once

#include "game/data/Vector2i.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {

class GameRaft;

/// Converts between the board and the world, and checks how many of a construction may be built. Board x is
/// world x, board y is world z, and the deck is at height 0.
class ConstructionModelExtension {
    using Model = models::ConstructionModel;

public:
    static constexpr float CELL_SIZE = 2; ///< World units.

    /// Cells a side.
    static int GetRaftMaxSize();

    /// The centre of the cell.
    static Vec3 BoardToWorld(Vector2i pos);
    static Vector2i WorldToBoard(Vec3 pos);
    /// The centre of the footprint anchored at the cell.
    static Vec3 GetWorldPosition(const Model& model, Vector2i pos, RotationType rotation);
    /// The anchor of a footprint whose centre is near the point.
    static Vector2i GetBoardPosition(const Model& model, Vec3 pos, RotationType rotation);

    /// Euler angles in degrees.
    static Vec3 GetWorldRotation(const Model& model, RotationType type);
    static RotationType GetBoardRotation(const Model& model, float angle);

    /// Cells along board x.
    static int GetWidth(const Model& model, RotationType rotation);
    /// Cells along board y.
    static int GetHeight(const Model& model, RotationType rotation);
    static bool CanMove(const Model& model);

    /// True, with a warning to the player, when the raft holds as many of the model's family as it may.
    static bool CheckForConstructionLimit(const Model* model, const GameRaft& gameRaft);
    /// "1/2"; empty without a limit.
    static std::string GetLimitString(const Model* model, const GameRaft& gameRaft);
    /// Negative without a limit.
    static int GetLimit(const Model* model);
};

} // namespace tide
