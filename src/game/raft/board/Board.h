#pragma once

#include "game/data/Vector2i.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/PlacementRefusal.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tide {

class GameConstruction;
class GameRaft;

/// The board as the placement controllers see it. A cell that does not exist is null.
class IGetBoardCell {
public:
    virtual ~IGetBoardCell() = default;

    virtual BoardCell* GetBoardCell(Vector2i cellPos, bool includeReserve) = 0;

    // The neighbours, without the reserve. Top lies toward -x and left toward -y.
    virtual BoardCell* GetBoardCellTop(Vector2i cellPos) = 0;
    virtual BoardCell* GetBoardCellLeft(Vector2i cellPos) = 0;
    virtual BoardCell* GetBoardCellRight(Vector2i cellPos) = 0;
    virtual BoardCell* GetBoardCellBottom(Vector2i cellPos) = 0;

    virtual bool HasAnyBaseAroundCell(const GameConstruction& construction) = 0;
};

/// The square of cells around (0, 0) on which the raft is built. Its two outer rings are a reserve, in which
/// only trailers float.
class Board final : public IGetBoardCell {
public:
    using CellVisitor = std::function<void(Vector2i cellPos)>;
    /// `constructionCell` counts from the construction's own first cell.
    using FootprintVisitor = std::function<void(Vector2i cellPos, Vector2i constructionCell)>;

    static constexpr int NOT_PLAYABLE_RESERV = 4;

    /// Marks the cells of everything on the raft.
    explicit Board(const GameRaft& gameRaft);

    [[nodiscard]] bool IsCellValid(Vector2i cellPos, bool includeReserve) const;
    /// The cell nearest to it that lies outside the reserve.
    [[nodiscard]] Vector2i ClampToPlayable(Vector2i cellPos) const;
    BoardCell* GetBoardCell(Vector2i cellPos, bool includeReserve) override;
    BoardCell* GetBoardCellTop(Vector2i cellPos) override;
    BoardCell* GetBoardCellLeft(Vector2i cellPos) override;
    BoardCell* GetBoardCellRight(Vector2i cellPos) override;
    BoardCell* GetBoardCellBottom(Vector2i cellPos) override;

    bool HasAnyBaseAroundCell(const GameConstruction& construction) override;
    bool HasAnyBaseAroundCell(Vector2i cellPos, bool includeReserve);
    bool HasAllBaseAroundCell(Vector2i cellPos, bool includeReserve);
    /// As though the `gone` cells were open water.
    bool HasAnyBaseAroundCell(const GameConstruction& construction, std::span<const Vector2i> gone);
    /// Whether something holds it above water. A trailer floats by itself.
    bool HasAnyBasement(const GameConstruction& construction);

    bool CanPlaceConstruction(const GameConstruction& construction);
    /// Why `CanPlaceConstruction` refuses it; `None` when it does not.
    PlacementRefusal FindRefusal(const GameConstruction& construction);
    bool CanRemoveConstruction(const GameConstruction& construction);
    /// With `force`, cells of the reserve are marked too.
    void AddConstructionFlags(const GameConstruction& construction, bool force);
    void RemoveConstructionFlags(const GameConstruction& construction);
    /// The cells that lose their floor when it goes: all of a floor's, and those of a piece that brings its
    /// own.
    [[nodiscard]] static std::vector<Vector2i> GetOwnFloorCells(const GameConstruction& construction);
    /// How many pieces the floors make, floors that share a side being one piece, as though the `gone` cells
    /// were open water.
    int CountFloorPieces(std::span<const Vector2i> gone = {});

    /// The nearest floor on which nothing stands.
    std::optional<Vector2i> GetClosestEmptyCellOnRaft(Vector2i pos, bool excludeCenter);
    std::optional<Vector2i> GetClosestAnyCellOnRaft(Vector2i pos);

    static void CallMethodForAllConstructionCells(const GameConstruction& construction,
                                                  const FootprintVisitor& visit);
    /// Walks the square ring, from its corner of least x and y toward +x.
    static void CallMethodForAllCellsAroundCenter(Vector2i center, int radius, const CellVisitor& visit);
    /// Walks along a row or column, and stops short of `finish` unless it starts there.
    static void CallMethodForAllCellsBetweenPoints(Vector2i start, Vector2i finish, const CellVisitor& visit);

private:
    /// Of one cell of the footprint that fails.
    PlacementRefusal FindCellRefusal(const GameConstruction& construction, Vector2i cellPos,
                                     Vector2i constructionCell);
    bool HasBase(Vector2i cellPos, bool includeReserve);
    bool HasBase(Vector2i cellPos, bool includeReserve, std::span<const Vector2i> gone);
    /// Of a valid cell, counting row by row over the whole square.
    [[nodiscard]] std::size_t IndexOf(Vector2i cellPos) const;
    /// Marks every floor joined to the first one, through floors that share a side.
    void MarkFloorPiece(Vector2i first, std::span<const Vector2i> gone, std::vector<bool>& marked);
    int CountBasesAround(Vector2i cellPos, bool includeReserve);
    std::optional<Vector2i> FindClosestFloor(Vector2i center, int firstRadius, int forbiddenFlags);

    int _side;
    std::vector<std::vector<BoardCell>> _boardCells;
};

} // namespace tide
