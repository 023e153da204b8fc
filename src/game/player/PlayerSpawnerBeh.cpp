#include "game/player/PlayerSpawnerBeh.h"

#include "engine/base/Log.h"
#include "engine/inject/Context.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/player/camera/CameraFollow.h"
#include "game/raft/GameRaft.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/travel/IslandsController.h"
#include "game/world/travel/PlayerSpawnBeh.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tide {

namespace {

constexpr float SPAWN_DELAY_SECONDS = 0.5f;
constexpr float HEIGHT_OVER_DECK = 0.2f;
constexpr float HEIGHT_OVER_CONSTRUCTIONS = 2;
constexpr float LOST_DEPTH = -8; ///< Far below any plunge into the sea.

// Where the death bag lies for want of a better place.
constexpr Vec3 BESIDE_SPAWN_POINT{3, 0, 0};
constexpr Vec3 BESIDE_HERO{2, 0, 0};

// Of his body, above the soles, and how far it may touch into a thing.
constexpr std::array BODY_HEIGHTS{0.5f, 1.2f};
constexpr float GRAZE = 0.05f;

/// Whether a solid thing stands within his body, other than a creature, which walks out of it again.
bool IsWithinSomething(const SceneNode& hero) {
    const auto* body = hero.GetComponent<CharacterController>();
    if (!body || !body->IsActiveAndEnabled()) {
        return false;
    }
    const LayerMask mask =
        PhysicsWorld::Get().GetCollisionMask(hero.GetLayer()) & ~MaskOfLayer(LayerMaskStruct::Enemy);
    return std::ranges::any_of(BODY_HEIGHTS, [&](float height) {
        const Vec3 middle = hero.GetPosition() + axis::UP * height;
        return std::ranges::any_of(Physics::OverlapSphere(middle, body->GetRadius() - GRAZE, mask),
                                   [&hero](const Collider* collider) {
                                       return !collider->IsTrigger() && !collider->GetNode().IsWithin(hero);
                                   });
    });
}

} // namespace

void PlayerSpawnerBeh::Construct(Container& container) {
    _factory = container.Resolve<TemplateSpawner::Factory>(InjectTag::PlayerFactory);
    _delay = container.Resolve<Delay::Factory>();
    _gameProfile = &container.Resolve<GameProfile>();
    _gameRaft = container.Resolve<GameRaft>();
    _islandsController = container.Resolve<IslandsController>();
}

void PlayerSpawnerBeh::OnEnable() {
    const auto isJustNow = [](const PlayerHadDied& death) { return death.content.diedJustNow; };
    _token = MessageHub::Subscribe<PlayerHadDied>({this, &PlayerSpawnerBeh::WaitUntilDeadForGood}, isJustNow);
    GlobalEvents::Hero().PlayerResurrected.Add({this, &PlayerSpawnerBeh::OnPlayerResurrected});
    GlobalEvents::General().GameModeChanged.Add({this, &PlayerSpawnerBeh::OnGameModeChanged});
}

void PlayerSpawnerBeh::OnStart() {
    _delay->Create(SPAWN_DELAY_SECONDS, {this, &PlayerSpawnerBeh::SpawnPlayer}, ProcessFlag::Independent);
}

/// Whatever sinks the hero out of the world, he is not lost.
void PlayerSpawnerBeh::OnUpdate() {
    if (_player && _player->GetPosition().y < LOST_DEPTH) {
        Log::Warning("The hero fell out of the world, and is put back");
        _player->SetPosition(GetRespawnPosition());
    }
}

void PlayerSpawnerBeh::OnDisable() {
    _token.Dispose();
    GlobalEvents::Hero().PlayerResurrected.Remove({this, &PlayerSpawnerBeh::OnPlayerResurrected});
    GlobalEvents::General().GameModeChanged.Remove({this, &PlayerSpawnerBeh::OnGameModeChanged});
}

void PlayerSpawnerBeh::SpawnPlayer() {
    _player = _factory->Create(GetRespawnPosition(), {}).GetNode();
    _player->SetParent(dynamicFolder.Get());
    cameraFollowBeh->SetTarget(_player.Get());
    CreateDeathBag();

    if (_gameProfile->GetHeroStatByType(HeroStatType::Health) <= 0) {
        WaitUntilDeadForGood();
    } else {
        GlobalEvents::Hero().PlayerWasSpawned.Invoke(*_player);
    }
}

void PlayerSpawnerBeh::WaitUntilDeadForGood() {
    if (std::exchange(_isAwaitingDeath, true)) {
        return;
    }
    _delay->Create(deadPlayerDuration, {this, &PlayerSpawnerBeh::AnnounceDeadForGood},
                   ProcessFlag::Independent);
}

void PlayerSpawnerBeh::AnnounceDeadForGood() {
    _isAwaitingDeath = false;
    MessageHub::Publish<PlayerHadDied>(this);
    GlobalEvents::Hero().PlayerDied.Invoke(false);
}

void PlayerSpawnerBeh::OnPlayerResurrected() {
    if (!_player) {
        return;
    }
    if (_islandsController->IsOnIsland()) {
        _islandsController->ReturnToRaft();
        return;
    }
    CreateDeathBag();
    _player->SetPosition(GetRespawnPosition()).SetRotation({});
    GlobalEvents::Hero().PlayerWasSpawned.Invoke(*_player);
}

/// While the player builds, the hero is held still, and a piece may be set down where he stands, with no room
/// left beside it for him to step out of it. As the building ends, such a hero is set on the nearest free
/// floor.
void PlayerSpawnerBeh::OnGameModeChanged(GameMode mode) {
    if (mode != GameMode::MainGamePlay || !_player || _islandsController->IsOnIsland() ||
        !IsWithinSomething(*_player)) {
        return;
    }
    if (const std::optional<Vec3> cell =
            _gameRaft->GetClosestEmptyCellOnRaft(_player->GetPosition(), false)) {
        _player->SetPosition({cell->x, HEIGHT_OVER_DECK, cell->z});
    }
}

Vec3 PlayerSpawnerBeh::GetRespawnPosition() const {
    if (spawnPoint) {
        const auto* points = spawnPoint->GetComponent<PlayerSpawnBeh>();
        return (points ? points->GetSpawnPointByName(_islandsController->GetSpawnPointName()) : *spawnPoint)
            .GetPosition();
    }
    if (const std::optional<Vec3> cell = _gameRaft->GetClosestEmptyCellOnRaft({}, false)) {
        return {cell->x, HEIGHT_OVER_DECK, cell->z};
    }
    const std::optional<Vec3> cell = _gameRaft->GetClosestAnyCellOnRaft({});
    return cell ? Vec3{cell->x, HEIGHT_OVER_CONSTRUCTIONS, cell->z} : Vec3{};
}

void PlayerSpawnerBeh::CreateDeathBag() {
    const records::DeathBag& record = _gameProfile->GetHero().GetDeathBag();
    if (record.GetIsland() != _islandsController->GetCurrentIsland() ||
        InventoryExtension::IsEmpty(record.GetInventory())) {
        return;
    }
    const Vec3 position = GetBestBagPosition(_player->GetPosition());
    ObjectsPool::GetInstantiatedObject(
        DEATH_BAG_TEMPLATE, {this, [this, position](SceneNode* bag) { PlaceDeathBag(bag, position); }});
}

void PlayerSpawnerBeh::PlaceDeathBag(SceneNode* bag, Vec3 position) {
    if (!bag) {
        return;
    }
    bag->SetParent(dynamicFolder.Get());
    bag->SetPosition(position);
    Context::FindContainerFor(bag)->AddComponent<DeathBagBeh>(*bag).SetInventory(
        _gameProfile->GetHero().GetDeathBag().GetInventory());
}

Vec3 PlayerSpawnerBeh::GetBestBagPosition(Vec3 playerPosition) const {
    if (deathBagPoint) {
        return deathBagPoint->GetPosition();
    }
    if (spawnPoint) {
        return spawnPoint->GetPosition() + BESIDE_SPAWN_POINT;
    }
    return _gameRaft->GetClosestEmptyCellOnRaft(playerPosition, true).value_or(playerPosition + BESIDE_HERO);
}

} // namespace tide
