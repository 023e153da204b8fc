/*
 * Keeps the production part of the saved game as a tree: `Production` holds child records and
 * lists, and the small records at its ends pair a model reference with a time. Plain values are
 * set through `Change`, models through `ChangeModel` and whole children through `ChangeChild`; no
 * setter assigns its member directly. Getters return children by reference, so a caller edits them
 * in place, even through a const parent. Loading goes round the setters: `ListFields` shows the
 * members to the reader, which fills them.
 */
#pragma once

#include "game/data/records/ConstructionFeatures.h"

namespace tide::records {

/// A research that was found, or the one that is running.
class Research final : public Record<Research> {
public:
    /// For one that is only available: when it was found.
    [[nodiscard]] ServerSeconds GetCompleteTime() const { return _completeTime; }
    void SetCompleteTime(ServerSeconds completeTime) { Change(_completeTime, completeTime); }

    [[nodiscard]] const models::ResearchModel* GetModel() const { return _model.Get(); }
    void SetModel(const models::ResearchModel* model) { ChangeModel(_model, model); }

    void ListFields(FieldVisitor& field) override;

private:
    // Its meaning depends on where the record sits, in the available list or as the current
    // research, so moving a record between the two calls for a new time. A save without the key
    // leaves 0.
    ServerSeconds _completeTime = 0;
    ModelReference<models::ResearchModel> _model;
};

/// What can be researched, and what is being researched.
class Researches final : public Record<Researches> {
public:
    // There is no setter: researches join and leave through the returned list, which marks itself
    // dirty.
    [[nodiscard]] RecordList<Research>& GetAvailable() const { return *_available; }

    /// Its model is null while nothing runs.
    [[nodiscard]] Research& GetCurrent() const { return *_current; }
    // To show that nothing runs, pass a `Research` without a model, not a null pointer, because
    // `GetCurrent` dereferences the child.
    void SetCurrent(std::shared_ptr<Research> current) { ChangeChild(_current, std::move(current)); }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<Research>> _available;
    Child<Research> _current;
};

/// A learned recipe.
class Recipe final : public Record<Recipe> {
public:
    [[nodiscard]] ServerSeconds GetUpdateTime() const { return _updateTime; }
    void SetUpdateTime(ServerSeconds updateTime) { Change(_updateTime, updateTime); }

    [[nodiscard]] const models::RecipeModel* GetModel() const { return _model.Get(); }
    void SetModel(const models::RecipeModel* model) { ChangeModel(_model, model); }

    void ListFields(FieldVisitor& field) override;

private:
    ServerSeconds _updateTime = 0;
    ModelReference<models::RecipeModel> _model;
};

/// An extra craft point, rented until its end time.
class CraftPoint final : public Record<CraftPoint> {
public:
    [[nodiscard]] ServerSeconds GetEndTime() const { return _endTime; }
    // A moment on the server's clock, not a duration. Nothing in this record compares it with the
    // present, so a point past its end stays listed until a caller removes it.
    void SetEndTime(ServerSeconds endTime) { Change(_endTime, endTime); }

    [[nodiscard]] const models::CraftSlotToAdd* GetModel() const { return _model.Get(); }
    void SetModel(const models::CraftSlotToAdd* model) { ChangeModel(_model, model); }

    void ListFields(FieldVisitor& field) override;

private:
    ServerSeconds _endTime = 0;
    ModelReference<models::CraftSlotToAdd> _model;
};

/// The places for extra craft points.
class CraftPoints final : public Record<CraftPoints> {
public:
    [[nodiscard]] RecordList<CraftPoint>& GetAdditionalPoints() const { return *_additionalPoints; }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<CraftPoint>> _additionalPoints;
};

/// Everything the raft makes, stores and learns.
class Production final : public Record<Production> {
public:
    [[nodiscard]] Researches& GetResearches() const { return *_researches; }
    // Swaps the available list and the current research together. References taken from
    // `GetResearches` before the call belong to the old object and must be fetched again.
    void SetResearches(std::shared_ptr<Researches> researches) {
        ChangeChild(_researches, std::move(researches));
    }

    [[nodiscard]] RecordList<Recipe>& GetRecipes() const { return *_recipes; }

    [[nodiscard]] RecordList<Workstation>& GetWorkstations() const { return *_workstations; }

    [[nodiscard]] RecordList<RainCatcher>& GetRainCatchers() const { return *_rainCatchers; }

    [[nodiscard]] RecordList<ExternalStorage>& GetExternalStorage() const { return *_externalStorage; }

    [[nodiscard]] RecordList<ConstructionHarpoon>& GetHarpoons() const { return *_harpoons; }

    [[nodiscard]] CraftPoints& GetCraftPoints() const { return *_craftPoints; }
    // The new object brings its own list, so additional points to be kept have to be in it
    // already.
    void SetCraftPoints(std::shared_ptr<CraftPoints> craftPoints) {
        ChangeChild(_craftPoints, std::move(craftPoints));
    }

    void ListFields(FieldVisitor& field) override;

private:
    // On reading, a child whose key is missing or null is left as it was, while a value of the
    // wrong kind stops the whole read.
    Child<Researches> _researches;
    Child<RecordList<Recipe>> _recipes;
    Child<RecordList<Workstation>> _workstations;
    Child<RecordList<RainCatcher>> _rainCatchers;
    Child<RecordList<ExternalStorage>> _externalStorage;
    Child<RecordList<ConstructionHarpoon>> _harpoons;
    Child<CraftPoints> _craftPoints;
};

} // namespace tide::records
