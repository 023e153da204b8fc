/*
 * Turns the cells of a piece into marks on the board, and answers whether the board could take the
 * piece or let it go. Adding and removing both pass through Marker, which runs the same steps with
 * a different action, so setting and clearing touch the same bits of a cell. Walls and the inner
 * seams of furniture share the wall flags, and that is how each finds the other in its way. Adding
 * does not run the checks itself, so a caller has to ask them first.
 */
#include "game/raft/board/ConstructionControllers.h"

#include "game/data/models/story/StoryEnums.h"
#include "game/raft/board/Board.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tide {

namespace {

/// One side of a cell. A wall there is marked on both cells that share it.
struct Edge {
    // The mark for the cell itself; flagAcross is the mark for its neighbour. For RIGHT, the cell
    // gets FLAG_WALL_RIGHT and the cell to its right gets FLAG_WALL_LEFT, so either one can be
    // asked about the wall.
    int flag;
    int flagAcross;
    BoardCell* (IGetBoardCell::*getNeighbour)(Vector2i);

    BoardCell* GetCellAcross(IGetBoardCell& board, Vector2i cellPos) const {
        return (board.*getNeighbour)(cellPos);
    }
};

constexpr Edge TOP{BoardCell::FLAG_WALL_TOP, BoardCell::FLAG_WALL_BOTTOM, &IGetBoardCell::GetBoardCellTop};
constexpr Edge RIGHT{BoardCell::FLAG_WALL_RIGHT, BoardCell::FLAG_WALL_LEFT,
                     &IGetBoardCell::GetBoardCellRight};
constexpr Edge BOTTOM{BoardCell::FLAG_WALL_BOTTOM, BoardCell::FLAG_WALL_TOP,
                      &IGetBoardCell::GetBoardCellBottom};
constexpr Edge LEFT{BoardCell::FLAG_WALL_LEFT, BoardCell::FLAG_WALL_RIGHT, &IGetBoardCell::GetBoardCellLeft};
// The order must follow the numeric values of RotationType, because GetEdge uses them as the
// index. Another order would put walls on the wrong sides.
constexpr std::array EDGES_BY_ROTATION{TOP, RIGHT, BOTTOM, LEFT};

const Edge& GetEdge(RotationType rotation) {
    // A negative rotation becomes a huge unsigned index here, so the one comparison below catches
    // values beyond both ends.
    const auto index = static_cast<std::size_t>(rotation);
    if (index >= EDGES_BY_ROTATION.size()) {
        throw std::out_of_range("A wall's rotation is out of range");
    }
    return EDGES_BY_ROTATION[index];
}

// A missing cell counts as one without floor, so callers can pass a neighbour beyond the board's
// rim unchecked.
bool HasBase(const BoardCell* cell) {
    return cell && cell->HasBase();
}

/// Sets or clears the marks around one position of the board. Cells that do not exist are passed over.
class Marker {
public:
    enum class Action { Set, Clear };

    // The cell is looked up once and may be null. The position is kept as well, because the
    // neighbour across an edge is found from it and not from the cell.
    Marker(Action action, IGetBoardCell& board, Vector2i cellPos, bool includeReserve)
        : _action(action), _board(board), _cellPos(cellPos),
          _cell(board.GetBoardCell(cellPos, includeReserve)) {}

    void MarkFloor() const { Mark(_cell, BoardCell::FLAG_BASE); }

    // The two marks are independent: if the cell itself is missing, its neighbour is still marked.
    void MarkWall(const Edge& edge) const {
        Mark(_cell, edge.flag);
        Mark(edge.GetCellAcross(_board, _cellPos), edge.flagAcross);
    }

    void MarkFurniture(Vector2i constructionCell, bool carriesOthers) const {
        // Without this return, MarkWall would still mark the neighbours of a missing cell with
        // seams of a piece that has no part here.
        if (!_cell) {
            return;
        }
        // The floor bit is touched only when carriesOthers is true, so clearing needs the same
        // value that setting had.
        Mark(_cell, BoardCell::FLAG_CONSTRUCTION | (carriesOthers ? BoardCell::FLAG_BASE : 0));
        // Index 0 lies on the outer rim, where there is no seam. In a piece of two by two, cell
        // (0,0) marks nothing, (1,0) its top, (0,1) its left and (1,1) both, which covers each
        // inner seam once.
        if (constructionCell.x > 0) {
            MarkWall(TOP);
        }
        if (constructionCell.y > 0) {
            MarkWall(LEFT);
        }
    }

private:
    void Mark(BoardCell* cell, int flags) const {
        if (cell) {
            _action == Action::Set ? cell->AddFlag(flags) : cell->RemoveFlag(flags);
        }
    }

    Action _action;
    IGetBoardCell& _board;
    Vector2i _cellPos;
    BoardCell* _cell;
};

using enum Marker::Action;

} // namespace

// Furniture

void ConstructionController::AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos,
                                                  Vector2i constructionCell, bool basementFlagInMask,
                                                  RotationType, bool force) const {
    Marker(Set, board, cellPos, force).MarkFurniture(constructionCell, basementFlagInMask);
}

void ConstructionController::RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos,
                                                     Vector2i constructionCell, bool basementFlagInMask,
                                                     RotationType) const {
    // Adding looks the cell up with force, while clearing always passes true, so a cell that a
    // forced add reached is found again.
    Marker(Clear, board, cellPos, true).MarkFurniture(constructionCell, basementFlagInMask);
}

// Walls inherit this answer too: their need for floor is tested cell by cell in CanBePlacedInCell.
bool ConstructionController::CanBePlacedOnBoard(IGetBoardCell&, const GameConstruction&) const {
    return true;
}

bool ConstructionController::CanRemoveConstruction(IGetBoardCell&, Vector2i) const {
    return true;
}

bool ConstructionController::CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, bool flagInMask,
                                               RotationType) const {
    const BoardCell* cell = board.GetBoardCell(cellPos, false);
    // Equality makes the test work both ways: floor under a clear bit refuses the piece just as
    // water under a set bit does.
    return cell && !cell->HasConstruction() && cell->HasBase() == flagInMask;
}

bool ConstructionController::HasAnyWallIntersections(const BoardCell* cell, Vector2i constructionCell,
                                                     RotationType) const {
    // Looks at the same seams that MarkFurniture marks, so a wall along the outer rim is no
    // obstacle. A missing cell reports no intersection; CanBePlacedInCell is what refuses it.
    return cell && ((constructionCell.x > 0 && cell->HasWallTop()) ||
                    (constructionCell.y > 0 && cell->HasWallLeft()));
}

// Floors

void ConstructionControllerBase::AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i, bool,
                                                      RotationType, bool force) const {
    Marker(Set, board, cellPos, force).MarkFloor();
}

void ConstructionControllerBase::RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i,
                                                         bool, RotationType) const {
    Marker(Clear, board, cellPos, true).MarkFloor();
}

bool ConstructionControllerBase::CanBePlacedOnBoard(IGetBoardCell& board,
                                                    const GameConstruction& construction) const {
    return board.HasAnyBaseAroundCell(construction);
}

bool ConstructionControllerBase::CanRemoveConstruction(IGetBoardCell& board, Vector2i cellPos) const {
    const BoardCell* cell = board.GetBoardCell(cellPos, true);
    if (!cell || cell->HasConstruction()) {
        return false;
    }
    // Each wall on this cell must have floor on its other side to hold it. With a wall on the
    // right edge, the floor may go if the right neighbour has floor, and must stay if that is
    // water or missing.
    return std::ranges::all_of(EDGES_BY_ROTATION, [&](const Edge& edge) {
        return !cell->HasFlag(edge.flag) || HasBase(edge.GetCellAcross(board, cellPos));
    });
}

// Trailers

void ConstructionControllerTrailer::AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos,
                                                         Vector2i constructionCell, bool basementFlagInMask,
                                                         RotationType, bool) const {
    // The force argument is ignored: the lookup takes in the reserve, as it does in
    // CanBePlacedInCell below, so a cell that passed the check is also found for marking.
    Marker(Set, board, cellPos, true).MarkFurniture(constructionCell, basementFlagInMask);
}

bool ConstructionControllerTrailer::CanBePlacedOnBoard(IGetBoardCell& board,
                                                       const GameConstruction& construction) const {
    return board.HasAnyBaseAroundCell(construction);
}

bool ConstructionControllerTrailer::CanRemoveConstruction(IGetBoardCell&, Vector2i) const {
    return false;
}

bool ConstructionControllerTrailer::CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, bool,
                                                      RotationType) const {
    const BoardCell* cell = board.GetBoardCell(cellPos, true);
    // The mask bit is ignored, unlike for furniture, so floor under any cell of a trailer refuses
    // it.
    return cell && !cell->HasConstruction() && !cell->HasBase();
}

// Walls

void ConstructionControllerWall::AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i, bool,
                                                      RotationType rotation, bool force) const {
    // GetEdge throws before MarkWall starts, so a bad rotation leaves the flags as they were.
    Marker(Set, board, cellPos, force).MarkWall(GetEdge(rotation));
}

void ConstructionControllerWall::RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i,
                                                         bool, RotationType rotation) const {
    Marker(Clear, board, cellPos, false).MarkWall(GetEdge(rotation));
}

bool ConstructionControllerWall::CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, bool,
                                                   RotationType rotation) const {
    const BoardCell* across = GetEdge(rotation).GetCellAcross(board, cellPos);
    // Floor on one side is enough, so the wall may be addressed from the water side. Furniture on
    // either cell does not matter here.
    return HasBase(board.GetBoardCell(cellPos, false)) || HasBase(across);
}

bool ConstructionControllerWall::HasAnyWallIntersections(const BoardCell* cell, Vector2i,
                                                         RotationType rotation) const {
    const Edge& edge = GetEdge(rotation);
    // The flag may come from another wall or from a furniture seam, and both block. The edge is
    // fetched first, so a bad rotation throws even when the cell is null.
    return cell && cell->HasFlag(edge.flag);
}

} // namespace tide
