#pragma once

#include "engine/physics/Collider.h"
#include "game/core/GameBeh.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/player/interaction/NamedObject.h"
#include "game/world/objects/SceneObjectBeh.h"

namespace tide {

/// Marks the sign that floats over an object which holds something important.
class ImportantInteractionObjectBeh final : public GameBeh {};

/// A scene object with a name and a trigger that notices the hero. The trigger is on only while it is active.
class CollisionChecker : public SceneObjectBeh, public IObjectWithName, public ITriggerListener {
public:
    std::string objectName; ///< A localisation key.
    /// Raises the importance mark above its own height, over a figure drawn round the object.
    float markLift = 0;

    /// The hero has entered (true) or left the trigger.
    Event<bool> OnCanInteract;

    void SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting = false) override;
    void Load() override;

    [[nodiscard]] std::string GetObjectName() const override;
    [[nodiscard]] bool HasName() const override { return !objectName.empty(); }
    [[nodiscard]] virtual bool IsActive() const;
    /// Brings the trigger and the importance marker into step with the state.
    virtual void UpdateStatus();
    virtual void SetCanInteract(bool canInteract) { OnCanInteract.Invoke(canInteract); }

protected:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> _collider; ///< Empty until the object is created.

private:
    void SetColliderStatus();
    void SetImportanceNotificator();

    Ref<TemplateSpawner::Factory> _notificatorFactory;
};

/// A `CollisionChecker` that the hero walks up to and uses; bare-handed unless a subclass names a tool.
class InteractableSceneObject : public CollisionChecker, public virtual IInteractableObject {
public:
    [[nodiscard]] ItemType GetInteractionItemType() const override { return {}; }
    [[nodiscard]] SceneNode& GetSceneNode() const override { return GetNode(); }
    [[nodiscard]] bool IsActive() const override { return CollisionChecker::IsActive(); }
};

} // namespace tide
