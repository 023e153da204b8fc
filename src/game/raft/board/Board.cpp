/*
 * Keeps a square grid of flag cells centred on (0, 0) and answers from it where a construction may
 * stand, why it may not, how the floors hang together and which floor is nearest. The constructor
 * marks everything the raft holds; after that the grid matches the raft only as long as each
 * change comes with its call to AddConstructionFlags or RemoveConstructionFlags. Placing, removing
 * and marking all go through one walk over the footprint, which hands each cell to the
 * construction, and the construction applies its own rules by reading the board back.
 */
#include "game/raft/board/Board.h"

#include "game/core/GameLog.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

constexpr Vector2i TO_TOP{-1, 0};
constexpr Vector2i TO_BOTTOM{1, 0};
constexpr Vector2i TO_LEFT{0, -1};
constexpr Vector2i TO_RIGHT{0, 1};
constexpr std::array NEIGHBOURS{TO_TOP, TO_BOTTOM, TO_LEFT, TO_RIGHT};

/// Stops asking at the first cell that fails.
template <class Test> bool AllCellsPass(const GameConstruction& construction, Test passes) {
    // The walk has no way to stop early, so the flag only spares the remaining tests. A footprint
    // has at least one cell, so true never comes from an empty walk.
    bool allPass = true;
    Board::CallMethodForAllConstructionCells(construction, [&](Vector2i cellPos, Vector2i constructionCell) {
        allPass = allPass && passes(cellPos, constructionCell);
    });
    return allPass;
}

// Some cell passes exactly when not all of them fail, so this too asks no further once one has
// passed.
template <class Test> bool AnyCellPasses(const GameConstruction& construction, Test passes) {
    return !AllCellsPass(construction, [&](Vector2i cellPos, Vector2i) { return !passes(cellPos); });
}

} // namespace

Board::Board(const GameRaft& gameRaft)
    : _side(ConstructionModelExtension::GetRaftMaxSize() + NOT_PLAYABLE_RESERV),
      _boardCells(_side, std::vector<BoardCell>(_side)) {
    for (const auto& construction : gameRaft.GetConstructions()) {
        // Forced, so that whatever stands in the reserve is marked as well.
        AddConstructionFlags(*construction, true);
    }
}

bool Board::IsCellValid(Vector2i cellPos, bool includeReserve) const {
    const int reach = _side / 2 - (includeReserve ? 0 : NOT_PLAYABLE_RESERV / 2);
    // An even side has one cell fewer on the positive half. With a side of 14 and the reserve
    // included, cells run from -7 to 6, as 7 would index row 14 of 0 to 13. With a side of 13 they
    // run from -6 to 6, or from -4 to 4 without the reserve.
    const int last = std::min(reach, _side - 1 - _side / 2);
    return cellPos.x >= -reach && cellPos.x <= last && cellPos.y >= -reach && cellPos.y <= last;
}

// Uses the same bounds as IsCellValid without the reserve, and the two must change together. With
// a side of 13, (9, -2) becomes (4, -2).
Vector2i Board::ClampToPlayable(Vector2i cellPos) const {
    const int reach = _side / 2 - NOT_PLAYABLE_RESERV / 2;
    const int last = std::min(reach, _side - 1 - _side / 2);
    return {std::clamp(cellPos.x, -reach, last), std::clamp(cellPos.y, -reach, last)};
}

BoardCell* Board::GetBoardCell(Vector2i cellPos, bool includeReserve) {
    if (!IsCellValid(cellPos, includeReserve)) {
        return nullptr;
    }
    // Shifts the centred coordinates to indexes from zero: with a side of 13, cell (-6, 0) is
    // [0][6]. The pointer leads into the board's own table, so it must not outlive the board.
    return &_boardCells[_side / 2 + cellPos.x][_side / 2 + cellPos.y];
}

BoardCell* Board::GetBoardCellTop(Vector2i cellPos) {
    return GetBoardCell(cellPos + TO_TOP, false);
}

BoardCell* Board::GetBoardCellLeft(Vector2i cellPos) {
    return GetBoardCell(cellPos + TO_LEFT, false);
}

BoardCell* Board::GetBoardCellRight(Vector2i cellPos) {
    return GetBoardCell(cellPos + TO_RIGHT, false);
}

BoardCell* Board::GetBoardCellBottom(Vector2i cellPos) {
    return GetBoardCell(cellPos + TO_BOTTOM, false);
}

bool Board::HasAnyBaseAroundCell(const GameConstruction& construction) {
    return AnyCellPasses(construction, [&](Vector2i cellPos) {
        return HasAnyBaseAroundCell(cellPos, construction.IsTrailer());
    });
}

bool Board::HasAnyBaseAroundCell(Vector2i cellPos, bool includeReserve) {
    return CountBasesAround(cellPos, includeReserve) > 0;
}

// A neighbour off the permitted area counts as open water, so without the reserve a cell on the
// playable rim never passes.
bool Board::HasAllBaseAroundCell(Vector2i cellPos, bool includeReserve) {
    return CountBasesAround(cellPos, includeReserve) == std::ssize(NEIGHBOURS);
}

bool Board::HasAnyBasement(const GameConstruction& construction) {
    return construction.IsTrailer() ||
           AnyCellPasses(construction, [&](Vector2i cellPos) { return HasBase(cellPos, false); });
}

// Lets a caller ask what would remain before any flag is cleared. The piece's own floor cells
// count as neighbours too, unless they are listed as gone.
bool Board::HasAnyBaseAroundCell(const GameConstruction& construction, std::span<const Vector2i> gone) {
    return AnyCellPasses(construction, [&](Vector2i cellPos) {
        return std::ranges::any_of(NEIGHBOURS, [&](Vector2i step) {
            return HasBase(cellPos + step, construction.IsTrailer(), gone);
        });
    });
}

// Each cell must pass by itself before the construction judges its place as a whole. Validity is
// tested first, so the construction is asked only about cells that exist.
bool Board::CanPlaceConstruction(const GameConstruction& construction) {
    const auto fits = [&](Vector2i cellPos, Vector2i constructionCell) {
        return IsCellValid(cellPos, construction.IsTrailer()) &&
               construction.CanBeConstructed(*this, cellPos, constructionCell);
    };
    return AllCellsPass(construction, fits) && construction.CanBePlacedOnBoard(*this);
}

// Follows the same steps as CanPlaceConstruction, so None comes back exactly when that one agrees.
// When several cells fail, the first in walking order gives the reason.
PlacementRefusal Board::FindRefusal(const GameConstruction& construction) {
    PlacementRefusal refusal = PlacementRefusal::None;
    CallMethodForAllConstructionCells(construction, [&](Vector2i cellPos, Vector2i constructionCell) {
        if (refusal == PlacementRefusal::None) {
            refusal = FindCellRefusal(construction, cellPos, constructionCell);
        }
    });
    if (refusal == PlacementRefusal::None && !construction.CanBePlacedOnBoard(*this)) {
        refusal = PlacementRefusal::NotBesideRaft;
    }
    return refusal;
}

PlacementRefusal Board::FindCellRefusal(const GameConstruction& construction, Vector2i cellPos,
                                        Vector2i constructionCell) {
    if (!IsCellValid(cellPos, construction.IsTrailer())) {
        return PlacementRefusal::BeyondReach;
    }
    if (construction.CanBeConstructed(*this, cellPos, constructionCell)) {
        return PlacementRefusal::None;
    }
    // The cell itself would do, so what failed is something that only the fuller CanBeConstructed
    // looks at.
    if (construction.CanBePlacedInCell(*this, cellPos, constructionCell)) {
        // On an edge already taken, a fence meets a fence or a piece's own seam.
        return construction.IsAFence() ? PlacementRefusal::Taken : PlacementRefusal::Fenced;
    }
    // A fence stands on an edge, beside whatever is on the cell, and wants deck on one side of it.
    if (construction.IsAFence()) {
        return PlacementRefusal::NeedsDeck;
    }
    // Not null, because the same position and reserve setting passed IsCellValid above.
    const BoardCell& cell = *GetBoardCell(cellPos, construction.IsTrailer());
    // Asked before the floor, so a cell with something on it but no deck is reported as taken, not
    // as lacking deck.
    if (cell.HasConstruction()) {
        return PlacementRefusal::Taken;
    }
    if (!cell.HasBase()) {
        return PlacementRefusal::NeedsDeck;
    }
    return construction.IsBase() ? PlacementRefusal::DeckHere : PlacementRefusal::NeedsOpenWater;
}

bool Board::CanRemoveConstruction(const GameConstruction& construction) {
    return AllCellsPass(construction, [&](Vector2i cellPos, Vector2i) {
        return construction.CanRemoveConstruction(*this, cellPos);
    });
}

void Board::AddConstructionFlags(const GameConstruction& construction, bool force) {
    // An unmarked trailer in the reserve would let the next one be built on top of it.
    const bool includeReserve = force || construction.IsTrailer();
    CallMethodForAllConstructionCells(construction, [&](Vector2i cellPos, Vector2i constructionCell) {
        if (IsCellValid(cellPos, includeReserve)) {
            construction.AddConstructionFlags(*this, cellPos, constructionCell, force);
        }
    });
}

// Covers the reserve whether or not the marking was forced, so no mark is left behind there.
void Board::RemoveConstructionFlags(const GameConstruction& construction) {
    CallMethodForAllConstructionCells(construction, [&](Vector2i cellPos, Vector2i constructionCell) {
        if (IsCellValid(cellPos, true)) {
            construction.RemoveConstructionFlags(*this, cellPos, constructionCell);
        }
    });
}

// A fence brings no floor. For other pieces the mask is read by the construction's own cell, while
// the board cell is what goes into the list, ready to be passed as `gone`.
std::vector<Vector2i> Board::GetOwnFloorCells(const GameConstruction& construction) {
    std::vector<Vector2i> cells;
    if (construction.IsAFence()) {
        return cells;
    }
    CallMethodForAllConstructionCells(construction, [&](Vector2i cellPos, Vector2i constructionCell) {
        if (construction.IsBase() || construction.HasBasementFlagInMask(constructionCell)) {
            cells.push_back(cellPos);
        }
    });
    return cells;
}

// Each floor not yet marked starts a new piece, and marking all that is joined to it keeps it from
// being counted again. Two floors that touch only at a corner make 2 pieces; a board without
// floors gives 0.
int Board::CountFloorPieces(std::span<const Vector2i> gone) {
    const int reach = _side / 2;
    std::vector<bool> marked(static_cast<std::size_t>(_side * _side), false);
    int pieces = 0;
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            const Vector2i cellPos{x, y};
            // HasBase must come first: with an even side the loops also reach one row and column
            // that do not exist, and it rejects them before IndexOf could run past the marks.
            if (HasBase(cellPos, true, gone) && !marked[IndexOf(cellPos)]) {
                ++pieces;
                MarkFloorPiece(cellPos, gone, marked);
            }
        }
    }
    return pieces;
}

std::optional<Vector2i> Board::GetClosestEmptyCellOnRaft(Vector2i pos, bool excludeCenter) {
    // Starting at radius 1 leaves out the centre cell, which is all that ring 0 holds.
    return FindClosestFloor(pos, excludeCenter ? 1 : 0, BoardCell::FLAG_CONSTRUCTION);
}

std::optional<Vector2i> Board::GetClosestAnyCellOnRaft(Vector2i pos) {
    // An empty mask matches no flag, so nothing standing on a floor rules it out.
    return FindClosestFloor(pos, 0, 0);
}

void Board::CallMethodForAllConstructionCells(const GameConstruction& construction,
                                              const FootprintVisitor& visit) {
    const RotationType rotation = construction.GetRotation();
    const int width = std::max(1, ConstructionModelExtension::GetWidth(*construction.GetModel(), rotation));
    const int height = std::max(1, ConstructionModelExtension::GetHeight(*construction.GetModel(), rotation));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // The footprint extends toward +x and +y from the position whatever the rotation; only
            // the construction's own numbering is mirrored. Facing Bottom with a width of 3, its
            // cell x = 0 lies at offset 2.
            const Vector2i offset{rotation == RotationType::Bottom ? width - 1 - x : x,
                                  rotation == RotationType::Right ? height - 1 - y : y};
            visit(construction.GetPosition() + offset, {x, y});
        }
    }
}

void Board::CallMethodForAllCellsAroundCenter(Vector2i center, int radius, const CellVisitor& visit) {
    // The first corner is repeated to close the ring. Each side omits its last cell, which the
    // next side starts with, so radius 1 visits 8 cells once each. At radius 0 the centre is
    // visited four times, so a visitor must bear repeats.
    constexpr std::array<Vector2i, 5> CORNERS{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    for (std::size_t side = 0; side + 1 < CORNERS.size(); ++side) {
        CallMethodForAllCellsBetweenPoints(center + CORNERS[side] * radius,
                                           center + CORNERS[side + 1] * radius, visit);
    }
}

void Board::CallMethodForAllCellsBetweenPoints(Vector2i start, Vector2i finish, const CellVisitor& visit) {
    // A slanted line might never meet its end: from (0, 0) to (2, 1) the steps would go to (1, 1),
    // then (2, 2) and onward.
    if (start.x != finish.x && start.y != finish.y) {
        GameLog::Error(typeid(Board), "Bad Start and Finish positions");
        return;
    }
    Vector2i step = finish - start;
    step.Clamp({-1, -1}, {1, 1});
    Vector2i cellPos = start;
    // Tests after the visit, so that a line whose ends coincide still visits its one cell.
    do {
        visit(cellPos);
        cellPos = cellPos + step;
    } while (cellPos != finish);
}

bool Board::HasBase(Vector2i cellPos, bool includeReserve) {
    const BoardCell* cell = GetBoardCell(cellPos, includeReserve);
    return cell && cell->HasBase();
}

// Uses the same shift as GetBoardCell: with a side of 13, (-6, -6) gives 0 and (0, 0) gives 6 * 13
// + 6 = 84.
std::size_t Board::IndexOf(Vector2i cellPos) const {
    return static_cast<std::size_t>((_side / 2 + cellPos.x) * _side + _side / 2 + cellPos.y);
}

bool Board::HasBase(Vector2i cellPos, bool includeReserve, std::span<const Vector2i> gone) {
    return HasBase(cellPos, includeReserve) && std::ranges::find(gone, cellPos) == gone.end();
}

void Board::MarkFloorPiece(Vector2i first, std::span<const Vector2i> gone, std::vector<bool>& marked) {
    std::vector<Vector2i> toVisit{first};
    marked[IndexOf(first)] = true;
    while (!toVisit.empty()) {
        const Vector2i cellPos = toVisit.back();
        toVisit.pop_back();
        for (const Vector2i step : NEIGHBOURS) {
            const Vector2i next = cellPos + step;
            if (HasBase(next, true, gone) && !marked[IndexOf(next)]) {
                // Marked when queued, not when visited, so a floor reached from two sides is
                // queued only once.
                marked[IndexOf(next)] = true;
                toVisit.push_back(next);
            }
        }
    }
}

int Board::CountBasesAround(Vector2i cellPos, bool includeReserve) {
    return static_cast<int>(std::ranges::count_if(
        NEIGHBOURS, [&](Vector2i step) { return HasBase(cellPos + step, includeReserve); }));
}

// Searches in growing square rings, so a diagonal neighbour is as near as a straight one, and
// within a ring the first match in walking order wins. With a side of 13 the last radius is 17; a
// centre farther than that from any suitable floor gives none.
std::optional<Vector2i> Board::FindClosestFloor(Vector2i center, int firstRadius, int forbiddenFlags) {
    const int radiusLimit = 2 * (_side - NOT_PLAYABLE_RESERV);
    std::optional<Vector2i> found;
    for (int radius = firstRadius; radius < radiusLimit && !found; ++radius) {
        CallMethodForAllCellsAroundCenter(center, radius, [&](Vector2i cellPos) {
            const BoardCell* cell = GetBoardCell(cellPos, false);
            if (!found && cell && cell->HasBase() && !cell->HasFlag(forbiddenFlags)) {
                found = cellPos;
            }
        });
    }
    return found;
}

} // namespace tide
