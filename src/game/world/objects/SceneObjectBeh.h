#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/world/WorldEnums.h"
#include "game/data/records/RecordsFwd.h"
#include "game/player/interaction/Interactable.h"

#include <functional>
#include <memory>
#include <string>

namespace tide {

class InventoryController;

/// Base of everything on an island whose state outlives the visit. The state is kept in a saved record, which
/// the `IslandSceneManager` binds when the scene starts.
class SceneObjectBeh : public Component, public virtual ICanInteract {
public:
    enum class ResetType : int {
        AlwaysReset = 0,     ///< Fresh at every scene start, and never saved.
        ResetWithIsland = 1, ///< Saved until the island resets.
        DontReset = 2,       ///< Saved for good.
    };

    std::string systemName; ///< By which quests know it.
    ResetType resetType = ResetType::ResetWithIsland;
    SceneObjectState initialState = SceneObjectState::Normal;
    SceneObjectState importantState = SceneObjectState::None; ///< `None` for never.
    SceneObjectState validInitialState = SceneObjectState::Normal;
    bool multiUse = false;
    float expScale = 0;

    Event<SceneObjectBeh&> onStateLoaded;
    Event<SceneObjectBeh&> onInteraction;

    /// Binds the record, which may be null, gives a fresh object its initial state, and loads.
    void Init(std::shared_ptr<records::SceneObject> sceneObject);
    /// Once every object of the scene is bound.
    virtual void StartObject() {}
    virtual void Load() { onStateLoaded.Invoke(*this); }
    virtual void Save() {}

    [[nodiscard]] SceneObjectState GetState() const override;
    /// What a starting scene sets is not announced to quests and experience.
    virtual void SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting = false);
    /// Without any event.
    void AssignNewState(SceneObjectState newState);
    void InvokeOnStateChanged(bool animated) { onStateChanged.Invoke(*this, animated); }

    [[nodiscard]] InventoryError CanInteract() const override;
    InventoryError Interact() override;

    [[nodiscard]] virtual bool IsInImportantState() const;
    [[nodiscard]] virtual SceneObjectState GetStateToEarnExperience() const;
    [[nodiscard]] int GetEarnedExperience() const;
    [[nodiscard]] virtual std::string GetSystemName() const { return systemName; }
    [[nodiscard]] bool IsValid() const { return initialState == validInitialState; }

    /// Null while none is bound.
    [[nodiscard]] const std::shared_ptr<records::SceneObject>& GetRecord() const { return _sceneObject; }
    /// The object's own extra state; empty without a record.
    [[nodiscard]] std::string GetMeta() const;
    void SetMeta(std::string meta);

protected:
    void Construct(Container& container) override;
    /// Runs `read` on the meta. False when there is none, or when it is unreadable, which is logged.
    bool ReadMeta(const std::function<void(const std::string&)>& read) const;

    Ref<InventoryController> _inventoryController;

private:
    SceneObjectState _currentState = SceneObjectState::None;
    std::shared_ptr<records::SceneObject> _sceneObject;
};

} // namespace tide
