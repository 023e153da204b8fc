#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/scene/Component.h"
#include "game/core/GameMode.h"
#include "game/data/Vector2i.h"
#include "game/data/models/ModelsFwd.h"

#include <memory>
#include <optional>
#include <string>

namespace tide {

class CharacterController;
class FloatingLootBigSphereCollisionManager;
class GameRaft;
class IslandsController;
class ListenerAsset;
class UpdateProcessHelper;
struct CollisionEventArgs;
struct FishingStarted;
struct HookingStarted;

/// The one place that knows what the hero is doing and may do next. It lasts for the whole run, and follows
/// the hero of each scene.
class PlayerInteractionMonitor final : public Component {
public:
    static constexpr float PLAYER_SWIM_DEPTH = -0.3f; ///< Below it the hero swims, on an island.
    static constexpr float MOVE_TOLERANCE = 0.01f;    ///< A squared speed.

    /// The channel of the arm's-length loot detector.
    Link<ListenerAsset> lootNearListener{this, "lootNearListener"};

    /// An action has begun or ended.
    Event<> IngteractionStatusChanged;

    /// Marks an interaction with that kind of tool as under way.
    void Interact(ItemType tool);
    void FinishInteract();

    /// Null between scenes.
    [[nodiscard]] SceneNode* GetPlayerTrm() const { return _playerTrm.Get(); }
    /// The middle of the hero's body. Throws when there is no hero.
    [[nodiscard]] Vec3 GetPlayerPosition() const;
    /// At sea, whether there is no raft at the position. On an island, whether the hero swims.
    [[nodiscard]] bool IsInWater(Vec3 position) const;
    /// For the hero, whether he counts as in the water as of the last tick; for any other body, whether it is
    /// in the water where it stands.
    [[nodiscard]] bool IsInWater(const SceneNode& body) const;

    [[nodiscard]] bool IsDead() const { return _isDead; }
    [[nodiscard]] bool IsPlayerInWater() const { return _isInWater; }
    [[nodiscard]] bool IsOnIsland() const;
    [[nodiscard]] bool HasAggro() const;
    [[nodiscard]] bool IsEnemyNear() const { return false; }
    [[nodiscard]] bool IsLootNear() const { return _lootNear; }
    [[nodiscard]] int GetLootInFov() const { return _lootInFOV ? 1 : 0; }
    [[nodiscard]] bool IsInteractionObjectNear() const {
        return _isInteractionObjectNear && !_isSharkAttackingRaft;
    }

    [[nodiscard]] bool IsInteractionInProgress() const { return _actions.interaction; }
    [[nodiscard]] bool IsHookingInProgress() const { return _actions.hooking; }
    [[nodiscard]] bool IsChoppingInProgress() const { return _actions.chopping; }
    [[nodiscard]] bool IsMiningInProgress() const { return _actions.mining; }
    [[nodiscard]] bool IsDiggingInProgress() const { return _actions.digging; }
    [[nodiscard]] bool IsMachettingInProgress() const { return _actions.machetting; }
    [[nodiscard]] bool IsHummeringInProgress() const { return _actions.hummering; }

    // All of these are false while the hero is dead.
    [[nodiscard]] bool IsPlayerMoving() const;
    [[nodiscard]] bool IsPlayerOnRaftEdgeCell() const;
    [[nodiscard]] bool IsFishingInProgress() const { return _isFishingInProgress && CanFishing(); }
    [[nodiscard]] bool CanFishing() const;
    /// The key of what the hero says of why he cannot fish; none where he cannot say, dead or ashore.
    [[nodiscard]] std::optional<std::string> ExplainWhyHeCannotFish() const;
    [[nodiscard]] bool CanAttack() const;
    [[nodiscard]] bool CanInteract() const { return !_isDead && !_actions.interaction; }
    [[nodiscard]] bool CanNavigate() const { return CanInteract(); }
    [[nodiscard]] bool CanTakeLoot() const;
    [[nodiscard]] bool CanHook() const;
    [[nodiscard]] bool CanNavigateToHookPos() const;

private:
    /// What is under way, apart from fishing.
    struct Actions {
        bool interaction = false;
        bool hooking = false;
        bool chopping = false;
        bool mining = false;
        bool digging = false;
        bool machetting = false;
        bool hummering = false;
    };

    void Construct(Container& container) override;
    void OnCreate() override;
    void WatchEnemies();

    void Tick();
    /// Whether the hero is in the water now. Once out of it he goes in only when his middle is clear of the
    /// floors by a little, so that a shove to and fro across a floor's edge does not take him in and out.
    [[nodiscard]] bool IsHeroInWater() const;
    [[nodiscard]] bool IsClearOfTheFloors(Vec3 position) const;
    /// The board cell that the hero stands on. It is the cell under his middle, save within a finger's
    /// breadth of a cell line, where it stays the one he came from: walking along the line between an inner
    /// floor and an edge floor, and shoved to and fro across it, he does not stand on each by turns.
    [[nodiscard]] Vector2i GetStandingCell() const;
    void UpdateFishingPosition();
    [[nodiscard]] bool IsInFishingPosition() const;
    [[nodiscard]] bool IsAtSeaWithFreeHook() const;

    void OnPlayerWasSpawned(SceneNode& player);
    void OnPlayerHadDied();
    void OnHookingStarted(const HookingStarted& message);
    void OnFishingStarted(const FishingStarted& message);
    void OnLootNear(const Value& sender, const Value& content);
    void OnLootInViewUpdated();
    void OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact);
    void OnGameModeChanged(GameMode mode);
    void OnSceneUnloaded();

    std::shared_ptr<UpdateProcessHelper> _update;
    Ref<GameRaft> _gameRaft;
    Ref<IslandsController> _islandController;

    Ref<SceneNode> _playerTrm;
    Ref<CharacterController> _playerCharacterController;
    Ref<FloatingLootBigSphereCollisionManager> _lootInViewDetector;

    Actions _actions;
    bool _isFishingInProgress = false;
    bool _isInFishingPos = false;
    bool _isInWater = false;
    std::optional<Vector2i> _standingCell; ///< As of the last tick; none before the first.
    bool _isDead = false;
    bool _canAttack = false;
    bool _lootNear = false;
    bool _lootInFOV = false;
    bool _isInteractionObjectNear = false;
    bool _isSharkAttackingRaft = false;
};

} // namespace tide
