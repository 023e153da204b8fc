#pragma once

#include "engine/base/Event.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/data/records/Raft.h"

#include <optional>

namespace tide {

class ConstructionController;
class IGetBoardCell;
class ProductionController;

/// A construction of the live raft. Its properties read and write the saved record.
class GameConstruction : public Object, public std::enable_shared_from_this<GameConstruction> {
public:
    using Notice = Event<const std::shared_ptr<GameConstruction>&>;

    Notice OnConstructionDestroyed;
    Notice OnConstructionDamaged;
    Notice OnConstructionRepaired;
    Notice ConstructionUpgradeStarted;
    /// Carries the construction that has replaced this one.
    Notice ConstructionUpgradeFinished;

    explicit GameConstruction(std::shared_ptr<records::Construction> construction)
        : _construction(std::move(construction)) {}

    static std::shared_ptr<GameConstruction> Instantiate(std::shared_ptr<records::Construction> construction);
    /// A whole, unturned construction that is not on the raft yet.
    static std::shared_ptr<GameConstruction> Instantiate(const models::ConstructionModel& model,
                                                         Vector2i position);

    [[nodiscard]] const models::ConstructionModel* GetModel() const { return _construction->GetModel(); }
    [[nodiscard]] std::uint32_t GetId() const { return _construction->GetId(); }
    void SetId(std::uint32_t id) { _construction->SetId(id); }

    void SaveConstructionToRaft(records::Raft& raftData) const {
        raftData.GetConstructions().Add(_construction);
    }
    /// Notes that it has left the raft.
    void RemoveConstruction() { _isRemoved = true; }

    // Its kind

    [[nodiscard]] bool IsBase() const { return GetModel()->type == ConstructionType::Base; }
    [[nodiscard]] bool IsAFence() const { return GetModel()->type == ConstructionType::Wall; }
    /// A better floor, which is built over the grade below.
    [[nodiscard]] bool IsBasementUpgrade() const { return IsBase() && GetModel()->level > 1; }
    [[nodiscard]] bool IsTrailer() const;
    [[nodiscard]] bool IsRemovable() const;
    [[nodiscard]] bool IsToRepair() const;
    [[nodiscard]] bool CanRotate() const { return GetModel()->rotation != 0; }
    [[nodiscard]] bool CanMove() const;
    /// Whether the hero stands on one of the floor cells that it gives the raft.
    [[nodiscard]] bool IsUnderTheHero() const;
    /// How many of its family the raft may hold; negative for any number.
    [[nodiscard]] int GetLimit() const;

    // Its place

    /// The anchor cell: the one of least x and y.
    [[nodiscard]] Vector2i GetPosition() const {
        return _move ? _move->position : _construction->GetPosition();
    }
    void SetPosition(Vector2i position);
    [[nodiscard]] RotationType GetRotation() const {
        return _move ? _move->rotation : _construction->GetRotation();
    }
    void SetRotation(RotationType rotation);
    /// The centre of its footprint.
    [[nodiscard]] Vec3 GetWorldPosition() const;

    /// Keeps the position and rotation out of the saved record while the player drags it about.
    void OpenMove() { _move = {GetPosition(), GetRotation()}; }
    /// Saves the place where the open move, if any, has ended.
    void CloseMove();
    [[nodiscard]] bool IsMoveOpen() const { return _move.has_value(); }

    // Damage

    [[nodiscard]] int GetDurability() const { return _construction->GetDurability(); }
    /// Raises one of repaired, destroyed and damaged; the last also when nothing changes.
    void SetDurability(int value);
    int TakeDamage(int damage);
    void Repair();
    [[nodiscard]] bool IsDamaged() const { return GetDurability() < GetModel()->durability; }
    /// It has left the raft, or it is broken and may be removed.
    [[nodiscard]] bool IsDestroyed() const { return _isRemoved || (GetDurability() <= 0 && IsRemovable()); }
    /// The lost share of its recipe, always less than building anew. None when no recipe makes it.
    [[nodiscard]] std::optional<std::vector<models::Ingredient>> GetRepairPrice() const;

    // Upgrades

    /// Server seconds; 0 while no upgrade runs.
    [[nodiscard]] int GetUpgradeStartTime() const { return _construction->GetUpgradeStartTime(); }
    void SetUpgradeStartTime(int time) { _construction->SetUpgradeStartTime(time); }
    void InvokeConstructionUpgradeStarted() { ConstructionUpgradeStarted.Invoke(shared_from_this()); }
    void InvokeConstructionUpgradeFinished(std::shared_ptr<GameConstruction> newConstruction) {
        ConstructionUpgradeFinished.Invoke(newConstruction);
    }

    // With the upgrades bought; 0 for anything but a harpoon.
    [[nodiscard]] int GetHarpoonDamage(ProductionController& production);
    [[nodiscard]] int GetHarpoonRadius(ProductionController& production);

    // Placement rules, which the board asks cell by cell

    [[nodiscard]] const ConstructionController& GetController() const;
    [[nodiscard]] bool HasFlagInMask(Vector2i constructionCell) const;
    [[nodiscard]] bool HasBasementFlagInMask(Vector2i constructionCell) const;
    bool CanBeConstructed(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell) const;
    bool CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell) const;
    bool HasProperBasement(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell) const;
    bool CanBePlacedOnBoard(IGetBoardCell& board) const;
    bool CanRemoveConstruction(IGetBoardCell& board, Vector2i cellPos) const;
    void AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                              bool force) const;
    void RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell) const;

private:
    struct Place {
        Vector2i position;
        RotationType rotation;
    };

    int SumHarpoonUpgrades(ProductionController& production, int models::HarpoonUpgrade::*bonus) const;
    [[nodiscard]] bool IsBitSet(int mask, Vector2i constructionCell) const;

    std::shared_ptr<records::Construction> _construction;
    std::optional<Place> _move;
    bool _isRemoved = false;
};

} // namespace tide
