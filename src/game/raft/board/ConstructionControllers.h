#pragma once

#include "game/data/Vector2i.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class BoardCell;
class GameConstruction;
class IGetBoardCell;

/// The placement rules of furniture: where it may stand, and which marks it leaves on the board. The seams
/// between its cells are marked as walls, so that no wall is built through it.
class ConstructionController {
public:
    virtual ~ConstructionController() = default;

    virtual void AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                                      bool basementFlagInMask, RotationType rotation, bool force) const;
    virtual void RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                                         bool basementFlagInMask, RotationType rotation) const;
    virtual bool CanBePlacedOnBoard(IGetBoardCell& board, const GameConstruction& construction) const;
    virtual bool CanRemoveConstruction(IGetBoardCell& board, Vector2i cellPos) const;
    /// A set mask bit needs floor, a clear one open water.
    virtual bool CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, bool flagInMask,
                                   RotationType rotation) const;
    virtual bool HasAnyWallIntersections(const BoardCell* cell, Vector2i constructionCell,
                                         RotationType rotation) const;
};

/// A floor joins another floor, and stays while anything rests on it.
class ConstructionControllerBase final : public ConstructionController {
public:
    void AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                              bool basementFlagInMask, RotationType rotation, bool force) const override;
    void RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                                 bool basementFlagInMask, RotationType rotation) const override;
    bool CanBePlacedOnBoard(IGetBoardCell& board, const GameConstruction& construction) const override;
    bool CanRemoveConstruction(IGetBoardCell& board, Vector2i cellPos) const override;
};

/// A trailer floats in open water beside a floor, and is never taken away.
class ConstructionControllerTrailer final : public ConstructionController {
public:
    void AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                              bool basementFlagInMask, RotationType rotation, bool force) const override;
    bool CanBePlacedOnBoard(IGetBoardCell& board, const GameConstruction& construction) const override;
    bool CanRemoveConstruction(IGetBoardCell& board, Vector2i cellPos) const override;
    bool CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, bool flagInMask,
                           RotationType rotation) const override;
};

/// A wall stands on the edge that its rotation names, held by the floor on either side. A rotation that names
/// no edge throws.
class ConstructionControllerWall final : public ConstructionController {
public:
    void AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                              bool basementFlagInMask, RotationType rotation, bool force) const override;
    void RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                                 bool basementFlagInMask, RotationType rotation) const override;
    bool CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, bool flagInMask,
                           RotationType rotation) const override;
    bool HasAnyWallIntersections(const BoardCell* cell, Vector2i constructionCell,
                                 RotationType rotation) const override;
};

} // namespace tide
