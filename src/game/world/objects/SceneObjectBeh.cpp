/*
 * Keeps an object's state in its saved record and tells listeners about changes. Init binds the
 * record first, then sets the initial state if there is none yet, and then loads. SetState stores
 * the state before it raises the object's own event and, outside scene start, the global one, so
 * listeners read the new value.
 */
#include "game/world/objects/SceneObjectBeh.h"

#include "engine/base/Log.h"
#include "engine/inject/Container.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/records/Islands.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

void SceneObjectBeh::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
}

// A fresh object raises onStateChanged and then onStateLoaded for the same state, so listeners
// must bear both.
void SceneObjectBeh::Init(std::shared_ptr<records::SceneObject> sceneObject) {
    _sceneObject = std::move(sceneObject);
    if (GetState() == SceneObjectState::None) {
        SetState(initialState, false, true);
    }
    Load();
}

// A bound record wins over the local copy, which serves objects without one.
SceneObjectState SceneObjectBeh::GetState() const {
    return _sceneObject ? _sceneObject->GetState() : _currentState;
}

void SceneObjectBeh::SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    AssignNewState(newState);
    InvokeOnStateChanged(animated);
    if (!isStartSceneSetting) {
        GlobalEvents::Islands().ObjectInteraction.Invoke(*this, systemName, newState);
    }
}

void SceneObjectBeh::AssignNewState(SceneObjectState newState) {
    _currentState = newState;
    if (_sceneObject) {
        _sceneObject->SetState(newState);
    }
}

// A multi-use object can be used in any state but None, any other only while Normal.
InventoryError SceneObjectBeh::CanInteract() const {
    const bool isUsable =
        multiUse ? GetState() != SceneObjectState::None : GetState() == SceneObjectState::Normal;
    return isUsable ? InventoryError::None : InventoryError::AlreadyUsed;
}

InventoryError SceneObjectBeh::Interact() {
    onInteraction.Invoke(*this);
    return InventoryError::None;
}

bool SceneObjectBeh::IsInImportantState() const {
    return importantState != SceneObjectState::None && GetState() == importantState;
}

SceneObjectState SceneObjectBeh::GetStateToEarnExperience() const {
    return SceneObjectState::Collected;
}

// With a base of 10 and a scale of 1.5, a collected object gives 15; in another state, or without
// a config, 0.
int SceneObjectBeh::GetEarnedExperience() const {
    const models::PlayerConfig* config = DataEditor::GetPlayerConfig();
    const bool isEarned = config && GetState() == GetStateToEarnExperience();
    return isEarned ? RoundToInt(config->baseExpSceneObject * expScale) : 0;
}

std::string SceneObjectBeh::GetMeta() const {
    return _sceneObject ? _sceneObject->GetMeta() : "";
}

void SceneObjectBeh::SetMeta(std::string meta) {
    if (_sceneObject) {
        _sceneObject->SetMeta(std::move(meta));
    }
}

// What `read` had set before it threw stays set, so callers should assign only once everything has
// been parsed.
bool SceneObjectBeh::ReadMeta(const std::function<void(const std::string&)>& read) const {
    const std::string meta = GetMeta();
    if (meta.empty()) {
        return false;
    }
    try {
        read(meta);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The saved state of {} is unreadable: {}", GetNode().GetPath(), error.what());
        return false;
    }
}

} // namespace tide
