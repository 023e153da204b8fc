#pragma once

#include "game/player/navigation/PlayerNavigateTo.h"

namespace tide {

class GameConstruction;
class IInteractableObject;
class PlayerInteractionDetector;
struct CollisionEventArgs;

/// Walks up to a tapped object and uses it.
class PlayerNavigateToInteractable final : public PlayerNavigateTo {
private:
    void OnCreate() override;

    void OnSceneNodeWasPicked(const Value& picked) override;
    void OnInteraction() override;
    [[nodiscard]] bool IsTargetReachedPredicate() const override;

    /// Asks for its use, as the interaction button would be pressed on it.
    void Use(const Ref<IInteractableObject>& object);
    /// Whether he is to walk on toward it, once after a tap, because the walk ended out of its reach while
    /// no other walk has started since.
    [[nodiscard]] bool IsToWalkOn(const IInteractableObject& object);
    /// Whether a walk toward it started. Walking on, he goes to the end of the path, where an island's walk
    /// would otherwise stop a stride short of it: out of reach of a thing that stands in an obstacle.
    bool WalkToward(IInteractableObject& object, bool isToTheEnd = false);
    void OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact);
    /// What the player sent him to is no errand of the risen hero, who would else take it before the bag
    /// that he left beside it.
    void OnPlayerDied(bool justNow);
    void OnRaftWasDestroyed(const std::shared_ptr<GameConstruction>& destroyed);
    /// Where he turns to use it: square to its side, if a ray that way meets it; else where his rays meet it,
    /// if they do; else its middle.
    [[nodiscard]] Vec3 FindSightOf(const IInteractableObject& object) const;
    [[nodiscard]] bool IsFacing(const IInteractableObject& object) const;
    /// Facing it, with nothing else nearer him: his rays may meet it past a neighbour that he stands at.
    [[nodiscard]] bool IsAt(const IInteractableObject& object) const;

    Ref<PlayerInteractionDetector> _playerInteractionDetector;
    Ref<IInteractableObject> _interactable;
    bool _isTargetReached = false;
    bool _hasWalkedOn = false;
    bool _isSearched = false; ///< Its search has been asked for since the tap.
};

} // namespace tide
