/*
 * Stores the raft as a list of constructions plus a few numbers of its own. Each construction
 * carries its id, anchor cell, rotation, durability and model, and is changed in place through the
 * list. The records only store: keeping ids unique, and the last id in step with the list, is left
 * to the calling code.
 */
#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// One thing built on the raft.
class Construction final : public Record<Construction> {
public:
    /// Unique within the raft.
    [[nodiscard]] std::uint32_t GetId() const { return _id; }
    // Takes any number without looking at the other constructions.
    void SetId(std::uint32_t id) { Change(_id, id); }

    /// The anchor cell.
    [[nodiscard]] Vector2i GetPosition() const { return _position; }
    void SetPosition(Vector2i position) { Change(_position, position); }

    /// Server seconds; 0 while no upgrade runs.
    [[nodiscard]] int GetUpgradeStartTime() const { return _upgradeStartTime; }
    // Kept as an `int` where other records use `ServerSeconds`, so the reader refuses a time that
    // does not fit an `int`.
    void SetUpgradeStartTime(int upgradeStartTime) { Change(_upgradeStartTime, upgradeStartTime); }

    [[nodiscard]] RotationType GetRotation() const { return _rotation; }
    void SetRotation(RotationType rotation) { Change(_rotation, rotation); }

    [[nodiscard]] int GetDurability() const { return _durability; }
    void SetDurability(int durability) { Change(_durability, durability); }

    [[nodiscard]] const models::ConstructionModel* GetModel() const { return _model.Get(); }
    void SetModel(const models::ConstructionModel* model) { ChangeModel(_model, model); }

    void ListFields(FieldVisitor& field) override;

private:
    std::uint32_t _id = 0;
    Vector2i _position;
    int _upgradeStartTime = 0;
    // Empty braces give the value 0, which lies within the range the reader accepts.
    RotationType _rotation{};
    int _durability = 0;
    ModelReference<models::ConstructionModel> _model;
};

/// Everything built, in the order of building.
class Raft final : public Record<Raft> {
public:
    [[nodiscard]] RecordList<Construction>& GetConstructions() const { return *_constructions; }

    [[nodiscard]] std::uint32_t GetId() const { return _id; }
    void SetId(std::uint32_t id) { Change(_id, id); }

    // Adding to or removing from the list does not move this number. Code that builds something
    // has to set it as a separate step.
    [[nodiscard]] std::uint32_t GetLastConstructionId() const { return _lastConstructionId; }
    void SetLastConstructionId(std::uint32_t lastConstructionId) {
        Change(_lastConstructionId, lastConstructionId);
    }

    [[nodiscard]] Vector2i GetPosition() const { return _position; }
    void SetPosition(Vector2i position) { Change(_position, position); }

    // A plain number, unlike the `RotationType` of a construction, so reading applies no bound
    // beyond that of `int`.
    [[nodiscard]] int GetRotation() const { return _rotation; }
    void SetRotation(int rotation) { Change(_rotation, rotation); }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<Construction>> _constructions;
    std::uint32_t _id = 0;
    std::uint32_t _lastConstructionId = 0;
    Vector2i _position;
    int _rotation = 0;
};

} // namespace tide::records
