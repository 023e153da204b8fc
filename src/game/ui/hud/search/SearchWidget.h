#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/world/WorldEnums.h"

#include <vector>

namespace tide {

class ICanInteract;
class ISearchableSceneObject;

/// One of the two faces of the search widget.
class ISearchWidgetState {
public:
    virtual ~ISearchWidgetState() = default;

    /// The state of the objects that it is for.
    [[nodiscard]] virtual SceneObjectState GetName() const = 0;
    [[nodiscard]] virtual ISearchableSceneObject* GetTarget() const = 0;
    virtual void OnEnter(ISearchableSceneObject& object) = 0;
    virtual void OnExit() = 0;
};

/// The HUD panel for the searchable object that the hero stands at: first the search, then what it found.
class SearchWidget final : public GameBeh {
private:
    void OnCreate() override;
    void OnStart() override;

    void OnReadyToBreakIn(Ref<ISearchableSceneObject> target, bool isReady);
    void OnPlayerDied(bool justNow);
    void Follow(Ref<ISearchableSceneObject> target);
    void Withdraw();
    void ChangeState();
    void ExitCurrentState() const;

    std::vector<Ref<ISearchWidgetState>> _states;
    Ref<ISearchWidgetState> _currentState;
    Ref<ISearchableSceneObject> _target;
};

} // namespace tide
