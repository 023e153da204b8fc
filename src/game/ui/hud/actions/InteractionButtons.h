#pragma once

#include "engine/inject/Binding.h"
#include "game/player/interaction/Interactable.h"

#include <memory>

namespace tide {

class ButtonConfigFacade;
class ISearchableSceneObject;
class InteractionButtonBeh;
class InventoryController;
class PlayerInteractionDetector;
class PlayerInteractionMonitor;
class RotationBeh;
class UpdateProcessHelper;

/// What the interaction button shows and does for one kind of target.
class IInteractionButton : public IDisposable {
public:
    [[nodiscard]] virtual int GetPriority() const = 0;
    [[nodiscard]] virtual ItemType GetType() const = 0;
    [[nodiscard]] virtual const Ref<IInteractableObject>& GetTarget() const = 0;
    virtual void SetTarget(Ref<IInteractableObject> target) = 0;

    /// `detector` is the part of the hero that found the target.
    virtual void Init(Ref<IInteractableObject> target, SceneNode* detector) = 0;
    virtual void SetDefaultView() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Follows the state of its target, and turns the hero toward it on a click: to where his rays meet it, so
/// that the turn keeps in sight what he is about to use, or else to its middle.
class AbstractInteractionButton : public Object, public IInteractionButton {
public:
    AbstractInteractionButton(InteractionButtonBeh& owner, int priority, ItemType type,
                              ButtonConfigFacade& config);

    [[nodiscard]] int GetPriority() const override { return _priority; }
    [[nodiscard]] ItemType GetType() const override { return _type; }
    [[nodiscard]] const Ref<IInteractableObject>& GetTarget() const override { return _target; }
    void SetTarget(Ref<IInteractableObject> target) override;

    void Init(Ref<IInteractableObject> target, SceneNode* detector) override;
    void SetDefaultView() override {}
    void Show() override { FollowTarget(); }
    void Hide() override { Dispose(); }
    void Dispose() override;

protected:
    virtual void OnStateChanged() = 0;
    virtual void OnClick();
    /// Dresses the button in this handler's look, with `OnClick` as its action.
    void Configure();

    InteractionButtonBeh& _owner;
    Ref<ButtonConfigFacade> _config;

private:
    void FollowTarget();

    int _priority;
    ItemType _type;
    Ref<IInteractableObject> _target;
    Ref<RotationBeh> _playerRotator;
    Ref<PlayerInteractionDetector> _sight; ///< The rays that found the target, if rays found it.
};

/// Works the target with a tool, or uses it by hand.
class InteractionButton final : public AbstractInteractionButton {
public:
    using AbstractInteractionButton::AbstractInteractionButton;

    void SetDefaultView() override { Configure(); }
    void Show() override;

private:
    void OnStateChanged() override;
    void OnClick() override;
    void OnFinish();
};

/// Throws the hook at floating loot.
class HookInteractionButton final : public AbstractInteractionButton {
public:
    HookInteractionButton(InteractionButtonBeh& owner, int priority, ButtonConfigFacade& config,
                          PlayerInteractionMonitor& monitor, std::shared_ptr<UpdateProcessHelper> updater);

    void Show() override;
    void Hide() override;

private:
    void OnStateChanged() override {}
    void OnClick() override;
    void FollowReach();

    Ref<PlayerInteractionMonitor> _monitor;
    std::shared_ptr<UpdateProcessHelper> _hookUpdater;
};

/// Breaks into or searches the target, and opens it once that is done.
class ChestInteractionButton final : public AbstractInteractionButton {
public:
    ChestInteractionButton(InteractionButtonBeh& owner, int priority, ButtonConfigFacade& config,
                           InventoryController& inventory, std::shared_ptr<UpdateProcessHelper> updater);

    void Init(Ref<IInteractableObject> target, SceneNode* detector) override;
    void Show() override;
    void Hide() override;

private:
    void OnStateChanged() override { Show(); }
    void OnClick() override;

    void ShowReadyToSearch();
    void AskFor(const models::ItemModel& requiredItem);
    void OnStartBreakIn(const Ref<ISearchableSceneObject>& object);
    void AbandonIfMoving();

    Ref<ISearchableSceneObject> _searchable;
    Ref<InventoryController> _inventoryController;
    std::shared_ptr<UpdateProcessHelper> _updater;
};

} // namespace tide
