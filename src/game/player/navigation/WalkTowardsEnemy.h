#pragma once

#include "engine/scene/Component.h"
#include "game/player/input/MovementAxes.h"
#include "game/player/navigation/PathFollower.h"

namespace tide {

class InventoryController;
class PlayerInteractionMonitor;

/// Steers the hero to within his weapon's reach of an enemy, one frame at a time.
class WalkTowardsEnemy final : public Component {
public:
    static constexpr float PATH_UPDATE_PERIOD = 0.1f; ///< Seconds.
    // How near a corner counts as reached.
    static constexpr float DISTANCE_WHILE_WALKING_ON_ISLAND = 1;
    static constexpr float DISTANCE_WHILE_WALKING_ON_RAFT = 0.1f;

    /// To be called every frame with the enemy's logic. True in the frame of arrival.
    bool ReachTarget(Component& enemy, bool inWater);
    /// Whether the player has taken over the steering from an approach.
    [[nodiscard]] bool DidInputValueChanged() const { return _enemyLogic && _axes.Get() != _lastInput; }
    void CancelWalking();
    /// From the first call of `ReachTarget` for an enemy until arrival or `CancelWalking`.
    [[nodiscard]] bool IsApproaching() const { return _enemyLogic != nullptr; }

private:
    void Construct(Container& container) override;
    void UpdatePath(Component& enemy, bool inWater);
    /// Whether a swimmer at sea who went that way would come onto the deck, out of the water.
    [[nodiscard]] bool WouldClimbAboard(bool inWater, Vec3 offset) const;

    MovementAxes _axes;
    Ref<SceneNode> _player;
    Ref<SceneNode> _camera;
    Ref<InventoryController> _inventoryController;
    Ref<PlayerInteractionMonitor> _monitor;

    Ref<Component> _enemyLogic;
    PathFollower _path;
    Vec2 _lastInput;
    float _timeTillUpdatePath = 0;
    float _distanceToAttack = 0;
    float _distanceForPoint = 0;
    bool _isOnIsland = false;
    /// The enemy approached is a shark in the water, and the hero swims at sea: he keeps off the deck.
    bool _staysInTheWater = false;
};

} // namespace tide
