#pragma once

#include "game/raft/GameConstruction.h"
#include "game/raft/board/Board.h"

namespace tide {

/// The live raft: its constructions and its board. Every change goes to the saved raft at once.
class GameRaft final : public Object {
public:
    using Construction = std::shared_ptr<GameConstruction>;
    using Filter = std::function<bool(const GameConstruction&)>;

    GameConstruction::Notice OnConstructionAdded;
    GameConstruction::Notice OnConstructionRemoved;

    explicit GameRaft(records::Raft& raftData);
    static std::shared_ptr<GameRaft> Instantiate(records::Raft& raftData) {
        return std::make_shared<GameRaft>(raftData);
    }

    [[nodiscard]] Board& GetBoard() const;
    /// The square of cells, least and most along each axis, that holds the raft's cells and the ring beyond
    /// them where a floor may go: where anything may be built, as far as the board's playable cells go.
    struct CellSpan {
        Vector2i least;
        Vector2i most;
    };
    /// None for a raft with nothing on it.
    [[nodiscard]] std::optional<CellSpan> FindBuildingReach() const;
    /// The building reach as far as the board's playable cells go.
    [[nodiscard]] std::optional<CellSpan> FindPlayableBuildingReach() const;
    /// The anchor nearest to the given one from which the whole construction, turned as it is, stands within
    /// the playable building reach, as far as it fits.
    [[nodiscard]] Vector2i KeepInBuildingReach(const GameConstruction& construction, Vector2i anchor) const;
    /// The live list, in the order of building. Walk a copy to change the raft.
    [[nodiscard]] const std::vector<Construction>& GetConstructions() const { return _constructions; }
    [[nodiscard]] std::vector<Construction> GetConstructions(const Filter& matches) const;
    [[nodiscard]] bool AnyConstructionRequiresRepair() const;

    // Each gives the first match, or null.
    [[nodiscard]] Construction GetConstructionById(std::uint32_t id) const;
    /// By its anchor cell.
    [[nodiscard]] Construction GetConstructionAtPosition(Vector2i pos, ConstructionType type) const;
    [[nodiscard]] Construction GetBasementAtPosition(Vector2i pos) const;
    /// Any grade of the model's family.
    [[nodiscard]] Construction GetGameConstruction(const models::ConstructionModel* model) const;
    [[nodiscard]] Construction GetFirstGameConstructionWithProductionAction() const;

    /// That model, or a higher grade of a chain that it heads.
    [[nodiscard]] bool HasConstruction(const models::ConstructionModel* model) const;
    /// Every grade of the model's family counts.
    [[nodiscard]] int GetConstructionsCount(const models::ConstructionModel* model) const;
    [[nodiscard]] int GetConstructionsCountByType(ConstructionType type) const;
    [[nodiscard]] int GetConstructionsCountBySpecialType(ItemSpecialType specialType) const;
    [[nodiscard]] int GetRaftBasesCount() const {
        return GetConstructionsCountByType(ConstructionType::Base);
    }
    [[nodiscard]] bool IsOnlyOneRaftBaseLeft() const { return GetRaftBasesCount() < 2; }
    /// The asset names of the constructions that produce something.
    [[nodiscard]] std::vector<std::string> GetWorkstations() const;

    // In the world; the answer is the centre of a cell.
    [[nodiscard]] std::optional<Vec3> GetClosestEmptyCellOnRaft(Vec3 pos, bool excludeCenter) const;
    [[nodiscard]] std::optional<Vec3> GetClosestAnyCellOnRaft(Vec3 pos) const;
    /// The point of the closest floor nearest the place, a little in from the floor's edge: straight across
    /// the rim from a place beside the raft.
    [[nodiscard]] std::optional<Vec3> FindNearestPointAboard(Vec3 pos) const;

    [[nodiscard]] bool CanPlaceConstruction(const GameConstruction& construction) const;
    /// Why `CanPlaceConstruction` refuses it; `NoRoomAnywhere` when no cell of the board would take its
    /// model, turned any way it turns, unless it is a stronger deck, which wants one of the grade below.
    [[nodiscard]] PlacementRefusal FindPlacementRefusal(const GameConstruction& construction) const;
    [[nodiscard]] bool HasRoomFor(const models::ConstructionModel& model) const;
    /// As if it were anchored at that cell.
    [[nodiscard]] bool CanPlaceConstructionAt(const GameConstruction& construction, Vector2i cell) const;
    /// `force` overrides the placement rules, but not the model's limit.
    bool TryToPlaceConstruction(const Construction& construction, bool force);
    /// Asks no questions.
    void PlaceConstruction(const Construction& construction, bool force);
    void RemovePreviousBasement(const GameConstruction& construction);

    /// A player's removal: never the last floor, nor one whose going would leave the raft in more pieces than
    /// it is, or something that hangs off the floors with none to hang from.
    [[nodiscard]] bool CanRemoveConstruction(const GameConstruction& construction) const;
    /// Trailers with no floor beside them, as though the `gone` cells were open water. One that is being
    /// moved is held by the player's finger.
    [[nodiscard]] int CountTrailersAdrift(std::span<const Vector2i> gone = {}) const;
    /// False, with a logged error, for one that is not on the raft.
    bool RemoveConstruction(Construction construction);
    /// Destroyed, or leaving along with a piece that was: lost to the sea, not put away.
    [[nodiscard]] bool IsLost(const GameConstruction& construction) const;

private:
    [[nodiscard]] Construction Find(const Filter& matches) const;
    [[nodiscard]] int Count(const Filter& matches) const;

    void AddConstruction(Construction construction);
    std::uint32_t GenerateNewIdForConstruction();
    void RemoveConstructionAtIndex(int index);

    void ConstructionDestroyed(const Construction& construction);
    /// Removes whatever has lost the floor that held it.
    void ValidateRaft();
    [[nodiscard]] bool IsSupported(const GameConstruction& construction) const;
    [[nodiscard]] bool WouldPartTheRaft(const GameConstruction& construction) const;

    std::shared_ptr<records::Raft> _raftData;
    std::vector<Construction> _constructions; ///< The saved ones that can stand, in order.
    mutable std::unique_ptr<Board> _board;    ///< Made on first use.
    bool _isSettlingALoss = false;            ///< While a destroyed piece and all it held up leave.
};

} // namespace tide
