#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Routine.h"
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
    /// Where the importance mark stands, on the object's node: raised over a figure drawn round the object.
    Vec3 markPlace{};
    /// The figure drawn round the object, if any, that `SettleMarker` stands the mark clear over.
    Ref<SceneNode> markFigure;
    /// The name of the part of the figure that the mark stands over, by the part's own shape alone, as a
    /// carcass's hull and not the claw beside it; the whole figure if empty or not found.
    std::string markOver;
    /// If set, a trigger that is fitted round the figure as it falls: the hero finds the object beside any
    /// part of a figure that lies, as a carcass does, from as far as he finds any other, and not only round
    /// where it stood.
    Ref<BoxCollider> figureReach;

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
    /// Stands the importance mark on its node, whichever checker made it, over the middle of the part that it
    /// marks and just clear of the figure as it is drawn there now: over a creature's remains once the body
    /// lies, lower than over it standing.
    void SettleMarker();
    /// Fits `figureReach` round the figure as it is drawn now.
    void FitReachToFigure();
    /// Settles the mark, and fits the reach, over and over as the figure's animator plays the state in which
    /// it falls, the last time once it has played out.
    void SettleMarkerAsItFalls(Ref<Animator> figure, AnimatorKey fall);
    /// Places the mark, and fits the reach, as another checker on the same node did, for one that stands in
    /// for it.
    void PlaceMarkAs(const CollisionChecker& other);

protected:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> _collider; ///< Empty until the object is created.

private:
    void SetColliderStatus();
    void SetImportanceNotificator();
    [[nodiscard]] SceneNode* FindMarker() const;
    Routine FollowFall(Ref<Animator> figure, AnimatorKey fall);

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
