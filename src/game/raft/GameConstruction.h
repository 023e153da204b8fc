#pragma once

#include "game/data/records/Raft.h"

namespace tide {

/// A construction of the live raft. Its properties read and write the saved record.
class GameConstruction : public Object, public std::enable_shared_from_this<GameConstruction> {
public:
    explicit GameConstruction(std::shared_ptr<records::Construction> construction)
        : _construction(std::move(construction)) {}

    static std::shared_ptr<GameConstruction> Instantiate(std::shared_ptr<records::Construction> construction);
    /// A whole, unturned construction that is not on the raft yet.
    static std::shared_ptr<GameConstruction> Instantiate(const models::ConstructionModel& model,
                                                         Vector2i position);

    [[nodiscard]] const models::ConstructionModel* GetModel() const { return _construction->GetModel(); }
    [[nodiscard]] int GetDurability() const { return _construction->GetDurability(); }

    [[nodiscard]] std::uint32_t GetId() const { return _construction->GetId(); }
    void SetId(std::uint32_t id) { _construction->SetId(id); }

    /// Server seconds; 0 while no upgrade runs.
    [[nodiscard]] int GetUpgradeStartTime() const { return _construction->GetUpgradeStartTime(); }
    void SetUpgradeStartTime(int time) { _construction->SetUpgradeStartTime(time); }

    [[nodiscard]] bool IsRemovable() const;
    /// It has left the raft, or it is broken and may be removed.
    [[nodiscard]] bool IsDestroyed() const { return _isRemoved || (GetDurability() <= 0 && IsRemovable()); }

    void SaveConstructionToRaft(records::Raft& raftData) const {
        raftData.GetConstructions().Add(_construction);
    }
    /// Notes that it has left the raft.
    void RemoveConstruction() { _isRemoved = true; }

private:
    std::shared_ptr<records::Construction> _construction;
    bool _isRemoved = false;
};

} // namespace tide
