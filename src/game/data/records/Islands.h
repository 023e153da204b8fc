#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// The saved state of one object on an island.
class SceneObject final : public Record<SceneObject> {
public:
    /// State of its own kind, as JSON text; empty when it keeps none.
    [[nodiscard]] std::string GetMeta() const { return _meta.value_or(""); }
    void SetMeta(NullableText meta) { Change(_meta, std::move(meta)); }

    /// Its index in the island scene.
    [[nodiscard]] int GetId() const { return _id; }
    void SetId(int id) { Change(_id, id); }

    [[nodiscard]] SceneObjectState GetState() const { return _state; }
    void SetState(SceneObjectState state) { Change(_state, state); }

    /// Whether it resets with its island.
    [[nodiscard]] bool GetReset() const { return _reset; }
    void SetReset(bool reset) { Change(_reset, reset); }

    void ListFields(FieldVisitor& field) override;

private:
    NullableText _meta;
    int _id = 0;
    SceneObjectState _state{};
    bool _reset = false;
};

/// The saved state of one island.
class IslandInfo final : public Record<IslandInfo> {
public:
    [[nodiscard]] const models::IslandModel* GetIsland() const { return _island.Get(); }
    void SetIsland(const models::IslandModel* island) { ChangeModel(_island, island); }

    /// When it was last reset; 0 asks for a reset on the next visit.
    [[nodiscard]] ServerSeconds GetUpdate() const { return _update; }
    void SetUpdate(ServerSeconds update) { Change(_update, update); }

    [[nodiscard]] int GetSeed() const { return _seed; }
    void SetSeed(int seed) { Change(_seed, seed); }

    [[nodiscard]] RecordList<SceneObject>& GetObjects() const { return *_objects; }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::IslandModel> _island;
    ServerSeconds _update = 0;
    int _seed = 0;
    Child<RecordList<SceneObject>> _objects;
};

/// A random island on offer until its end time.
class RandomIslandInfo final : public Record<RandomIslandInfo> {
public:
    [[nodiscard]] const models::IslandModel* GetIsland() const { return _island.Get(); }
    void SetIsland(const models::IslandModel* island) { ChangeModel(_island, island); }

    [[nodiscard]] ServerSeconds GetEndTime() const { return _endTime; }
    void SetEndTime(ServerSeconds endTime) { Change(_endTime, endTime); }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::IslandModel> _island;
    ServerSeconds _endTime = 0;
};

/// Every island that the hero has seen or may visit.
class VisitedIslands final : public Record<VisitedIslands> {
public:
    [[nodiscard]] RecordList<IslandInfo>& GetScenario() const { return *_scenario; }

    /// Null unless one is being visited.
    [[nodiscard]] std::shared_ptr<IslandInfo> GetRandomIsland() const { return _randomIsland.Get(); }
    void SetRandomIsland(std::shared_ptr<IslandInfo> randomIsland) {
        ChangeChild(_randomIsland, std::move(randomIsland));
    }

    [[nodiscard]] RecordList<RandomIslandInfo>& GetAvailableRandomIslands() const {
        return *_availableRandomIslands;
    }

    /// Null on the raft.
    [[nodiscard]] const models::IslandModel* GetCurrentIsland() const { return _currentIsland.Get(); }
    void SetCurrentIsland(const models::IslandModel* currentIsland) {
        ChangeModel(_currentIsland, currentIsland);
    }

    [[nodiscard]] ServerSeconds GetNextIslandsGeneration() const { return _nextIslandsGeneration; }
    void SetNextIslandsGeneration(ServerSeconds nextIslandsGeneration) {
        Change(_nextIslandsGeneration, nextIslandsGeneration);
    }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<IslandInfo>> _scenario;
    OptionalChild<IslandInfo> _randomIsland;
    Child<RecordList<RandomIslandInfo>> _availableRandomIslands;
    ModelReference<models::IslandModel> _currentIsland;
    ServerSeconds _nextIslandsGeneration = 0;
};

} // namespace tide::records
