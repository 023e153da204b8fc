#pragma once

#include "engine/base/Event.h"
#include "game/core/AbstractGameConfig.h"
#include "game/core/InventoryError.h"
#include "game/data/models/ModelsFwd.h"

#include <algorithm>

namespace tide {

class SceneNode;

/// Something that the hero can use. Whatever implements it is a component.
class ICanInteract {
public:
    virtual ~ICanInteract() = default;

    /// The flag says whether to animate the change; for floating loot, whether it can still be taken.
    Event<ICanInteract&, bool> onStateChanged;

    virtual InventoryError Interact() = 0;
    /// `None`, or the reason why it cannot be used now.
    [[nodiscard]] virtual InventoryError CanInteract() const = 0;
    [[nodiscard]] virtual SceneObjectState GetState() const = 0;
};

/// Something that stands in the world to be used, perhaps with a tool.
class IInteractableObject : public virtual ICanInteract {
public:
    [[nodiscard]] virtual ItemType GetInteractionItemType() const = 0;
    [[nodiscard]] virtual SceneNode& GetSceneNode() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// `None`, or why a use that may begin would be refused as it lands, asked before the hero sets about it
    /// so that he does not go through the motions of a use that does nothing. Says what it would have given.
    virtual InventoryError RefuseBeforeUse() { return InventoryError::None; }
};

/// Shows that its object has become, or is no longer, the hero's target.
class IInteractionComponent {
public:
    virtual ~IInteractionComponent() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

/// When an interaction takes effect and when it ends, in seconds from its beginning.
class InteractionConfig : public AbstractGameConfig {
public:
    float startInteractionDelay = 0;
    float stopInteractionDelay = 0;

    // The stop never comes before the start, whichever way round the two were authored.
    [[nodiscard]] float GetStartInteractionDelay() const {
        return std::min(startInteractionDelay, stopInteractionDelay);
    }
    [[nodiscard]] float GetStopInteractionDelay() const {
        return std::max(startInteractionDelay, stopInteractionDelay);
    }
};

} // namespace tide
