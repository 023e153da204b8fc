#pragma once

#include "game/core/GameMode.h"
#include "game/core/messages/MessageToken.h"
#include "game/core/processes/Delay.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/data/Vector2i.h"

#include <optional>

namespace tide {

class CameraFollowBeh;
class GameProfile;
class GameRaft;
class IslandsController;

/// Puts the hero into a gameplay scene, declares him dead for good a while after he falls, stands him up
/// again, beside his death bag, when he is resurrected, and sets him clear of a piece built over him.
class PlayerSpawnerBeh final : public Component {
public:
    static constexpr const char* DEATH_BAG_TEMPLATE = "DeathBag";

    Link<SceneNode> dynamicFolder{this, "dynamicFolder"};
    Link<CameraFollowBeh> cameraFollowBeh{this, "cameraFollowBeh"};
    float deadPlayerDuration = 2; ///< Seconds.

    // For islands.
    Ref<SceneNode> spawnPoint;
    Ref<SceneNode> deathBagPoint;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SpawnPlayer();
    void WaitUntilDeadForGood();
    void AnnounceDeadForGood();
    void OnPlayerResurrected();
    void OnGameModeChanged(GameMode mode);
    void KeepBagAboard();
    /// The floor under a place, and whether a piece other than a floor stands on it.
    struct FloorSeen {
        Vector2i cell;
        bool isTaken = false;
    };
    void KeepClearOfBuilt();
    [[nodiscard]] FloorSeen LookAtFloor(Vec3 place) const;
    /// The middle of the nearest floor on which nothing stands, and none within him; failing that, the
    /// nearest floor on which nothing stands.
    [[nodiscard]] std::optional<Vec3> FindClearFloor(Vec3 near) const;
    [[nodiscard]] Vec3 GetRespawnPosition() const;
    /// Where the hero, spawned on the raft, stands on a deck: where the respawn position puts him, unless
    /// that drops him onto a piece that fills every floor; then the nearest spot of a deck round the origin
    /// where nothing stands within him, his head and all.
    void StandOnDeck();
    [[nodiscard]] std::optional<Vec3> FindStandingRoomAboard(Vec3 near) const;
    /// The nearest spot of the decks where the death bag lies whole on the planks with nothing in its way,
    /// off the stations and the marks over them.
    [[nodiscard]] std::optional<Vec3> FindBagRoomAboard(Vec3 near) const;
    /// The spots of the decks where a thing of that radius may be set, nearest first.
    [[nodiscard]] std::vector<Vec3> ListSpotsAboard(Vec3 near, float radius) const;
    /// Whether decks lie under the whole of a body of that radius standing there.
    [[nodiscard]] bool IsOverDecks(Vec3 spot, float radius) const;

    void CreateDeathBag();
    void PlaceDeathBag(SceneNode* bag, Vec3 position);
    [[nodiscard]] Vec3 GetBestBagPosition(Vec3 playerPosition) const;
    [[nodiscard]] std::optional<Vec3> FindRimBeside(Vec3 playerPosition) const;

    Ref<TemplateSpawner::Factory> _factory;
    Ref<Delay::Factory> _delay;
    GameProfile* _gameProfile = nullptr;
    Ref<GameRaft> _gameRaft;
    Ref<IslandsController> _islandsController;

    MessageToken _token;
    Ref<SceneNode> _player;
    /// A hero who dies on the way to the raft also arrives dead, and must be announced dead only once.
    bool _isAwaitingDeath = false;
    /// Where he stood as the building began, while it goes on.
    std::optional<Vec3> _heldAt;
    /// The floor under him, as last seen.
    std::optional<FloorSeen> _floorSeen;
};

} // namespace tide
