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
#include "game/raft/board/Board.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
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
// A deck's width off him on each side, to find the edges of the decks round him.
constexpr std::array AROUND_HERO{BESIDE_HERO, -BESIDE_HERO, Vec3{0, 0, 2}, Vec3{0, 0, -2}};
constexpr float BAG_RADIUS = 0.3f;

// Of his body, above the soles, and how far it may touch into a thing.
constexpr std::array BODY_HEIGHTS{0.5f, 1.2f};
// Up to the crown of his head, for a place to set him on: a station's leaves overhead are in his way too.
constexpr std::array WHOLE_BODY_HEIGHTS{0.5f, 1.0f, 1.4f};
constexpr float GRAZE = 0.05f;
/// How far a piece set down over him may have shoved him while he was held still.
constexpr float SHOVE = 0.05f;

/// The solid things that stop him, other than creatures, which walk out of his way again.
LayerMask MaskOfSolids(const SceneNode& hero) {
    return PhysicsWorld::Get().GetCollisionMask(hero.GetLayer()) & ~MaskOfLayer(LayerMaskStruct::Enemy);
}

/// Whether a solid thing stands within his body at those heights, were his feet there.
template <std::size_t N>
bool IsAnythingWithin(const SceneNode& hero, Vec3 feet, const std::array<float, N>& heights) {
    const auto* body = hero.GetComponent<CharacterController>();
    if (!body || !body->IsActiveAndEnabled()) {
        return false;
    }
    return std::ranges::any_of(heights, [&](float height) {
        return std::ranges::any_of(
            Physics::OverlapSphere(feet + axis::UP * height, body->GetRadius() - GRAZE, MaskOfSolids(hero)),
            [&hero](const Collider* collider) {
                return !collider->IsTrigger() && !collider->GetNode().IsWithin(hero);
            });
    });
}

/// Whether a solid thing stands where a bag laid down there would lie, other than the deck it lies on.
bool IsAnythingAt(const SceneNode& hero, Vec3 place) {
    return std::ranges::any_of(
        Physics::OverlapSphere(place + axis::UP * (BAG_RADIUS + GRAZE), BAG_RADIUS, MaskOfSolids(hero)),
        [&hero](const Collider* collider) {
            return !collider->IsTrigger() && !collider->GetNode().IsWithin(hero);
        });
}

/// Whether a solid thing stands within his body, other than a creature.
bool IsWithinSomething(const SceneNode& hero) {
    return IsAnythingWithin(hero, hero.GetPosition(), BODY_HEIGHTS);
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
    KeepBagAboard();
    KeepClearOfBuilt();
}

void PlayerSpawnerBeh::OnDisable() {
    _token.Dispose();
    GlobalEvents::Hero().PlayerResurrected.Remove({this, &PlayerSpawnerBeh::OnPlayerResurrected});
    GlobalEvents::General().GameModeChanged.Remove({this, &PlayerSpawnerBeh::OnGameModeChanged});
}

void PlayerSpawnerBeh::SpawnPlayer() {
    _player = _factory->Create(GetRespawnPosition(), {}).GetNode();
    _player->SetParent(dynamicFolder.Get());
    StandOnDeck();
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
    StandOnDeck();
    GlobalEvents::Hero().PlayerWasSpawned.Invoke(*_player);
}

/// While the player builds, the hero is held still, and a piece may be set down where he stands, with no room
/// left beside it for him: it shoves him out of itself, against whatever stands by. As the building ends,
/// such a hero is set on the nearest free floor where nothing stands within him, his head and all.
void PlayerSpawnerBeh::OnGameModeChanged(GameMode mode) {
    if (!_player || _islandsController->IsOnIsland()) {
        _heldAt.reset();
        return;
    }
    if (mode != GameMode::MainGamePlay) {
        if (!_heldAt) {
            _heldAt = _player->GetPosition();
        }
        return;
    }
    const Vec3 heldAt = std::exchange(_heldAt, std::nullopt).value_or(_player->GetPosition());
    const bool isShoved = Length(Flattened(_player->GetPosition() - heldAt)) > SHOVE;
    if (!isShoved && !IsWithinSomething(*_player)) {
        return;
    }
    if (const std::optional<Vec3> floor = FindClearFloor(heldAt)) {
        _player->SetPosition(*floor);
    }
}

/// A piece built on the floor where the hero stands, as the player goes on building or by any other hand,
/// takes his place at once: he is set on the nearest free floor, rather than be left inside it or standing on
/// top of it. A piece that already stood on the floor he stepped onto leaves him be.
void PlayerSpawnerBeh::KeepClearOfBuilt() {
    if (!_player || _islandsController->IsOnIsland()) {
        _floorSeen.reset();
        return;
    }
    const FloorSeen now = LookAtFloor(_player->GetPosition());
    const std::optional<FloorSeen> before = std::exchange(_floorSeen, now);
    if (!now.isTaken || !before || before->cell != now.cell || before->isTaken) {
        return;
    }
    if (const std::optional<Vec3> floor = FindClearFloor(_player->GetPosition())) {
        _player->SetPosition(*floor);
        _floorSeen = LookAtFloor(*floor);
        if (_heldAt) {
            _heldAt = *floor;
        }
    }
}

PlayerSpawnerBeh::FloorSeen PlayerSpawnerBeh::LookAtFloor(Vec3 place) const {
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(place);
    const BoardCell* floor = _gameRaft->GetBoard().GetBoardCell(cell, false);
    return {.cell = cell, .isTaken = floor && floor->HasConstruction()};
}

/// A death bag whose deck is gone, eaten by a shark or taken away by the player, goes onto the nearest floor
/// left, rather than stay in the sea. A floor that is replaced by its upgrade is back by the next frame.
void PlayerSpawnerBeh::KeepBagAboard() {
    DeathBagBeh* bag = DeathBagBeh::FindCurrent();
    if (!bag || !_player || _islandsController->IsOnIsland()) {
        return;
    }
    const Vec3 lies = bag->GetNode().GetPosition();
    const BoardCell* cell =
        _gameRaft->GetBoard().GetBoardCell(ConstructionModelExtension::WorldToBoard(lies), false);
    if (cell && cell->HasBase()) {
        return;
    }
    std::optional<Vec3> free = _gameRaft->GetClosestEmptyCellOnRaft(lies, false);
    if (!free) {
        free = FindBagRoomAboard(lies);
    }
    if (const std::optional<Vec3> floor = free ? free : FindRimBeside(lies)) {
        bag->GetNode().SetPosition(*floor);
    }
}

std::optional<Vec3> PlayerSpawnerBeh::FindClearFloor(Vec3 near) const {
    Board& board = _gameRaft->GetBoard();
    std::vector<Vector2i> free;
    const int reach = ConstructionModelExtension::GetRaftMaxSize();
    const Vector2i center = ConstructionModelExtension::WorldToBoard(near);
    for (int radius = 0; radius <= reach; ++radius) {
        Board::CallMethodForAllCellsAroundCenter(center, radius, [&](Vector2i cellPos) {
            const BoardCell* cell = board.GetBoardCell(cellPos, false);
            if (cell && cell->HasBase() && !cell->HasConstruction() &&
                std::ranges::find(free, cellPos) == free.end()) {
                free.push_back(cellPos);
            }
        });
    }
    const auto feetOn = [](Vector2i cell) {
        const Vec3 middle = ConstructionModelExtension::BoardToWorld(cell);
        return Vec3{middle.x, HEIGHT_OVER_DECK, middle.z};
    };
    std::ranges::stable_sort(free, {},
                             [&](Vector2i cell) { return SqrLength(Flattened(feetOn(cell) - near)); });
    const auto clear = std::ranges::find_if(
        free, [&](Vector2i cell) { return !IsAnythingWithin(*_player, feetOn(cell), WHOLE_BODY_HEIGHTS); });
    if (clear != free.end()) {
        return feetOn(*clear);
    }
    return free.empty() ? std::nullopt : std::optional(feetOn(free.front()));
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

void PlayerSpawnerBeh::StandOnDeck() {
    if (spawnPoint || _gameRaft->GetClosestEmptyCellOnRaft({}, false)) {
        return;
    }
    if (const std::optional<Vec3> room = FindStandingRoomAboard({})) {
        _player->SetPosition(*room);
    }
}

std::optional<Vec3> PlayerSpawnerBeh::FindStandingRoomAboard(Vec3 near) const {
    const auto* body = _player->GetComponent<CharacterController>();
    const float radius = body ? body->GetRadius() - GRAZE : 0;
    for (const Vec3 spot : ListSpotsAboard(near, radius)) {
        const Vec3 feet = spot + axis::UP * HEIGHT_OVER_DECK;
        if (IsOverDecks(spot, radius) && !IsAnythingWithin(*_player, feet, WHOLE_BODY_HEIGHTS)) {
            return feet;
        }
    }
    return std::nullopt;
}

std::optional<Vec3> PlayerSpawnerBeh::FindBagRoomAboard(Vec3 near) const {
    for (const Vec3 spot : ListSpotsAboard(near, BAG_RADIUS)) {
        if (IsOverDecks(spot, BAG_RADIUS) && !IsAnythingAt(*_player, spot)) {
            return spot;
        }
    }
    return std::nullopt;
}

/// Each deck's middle, its sides and corners as far in from its edges as the thing is wide, and its edges,
/// where it meets its neighbours: stations that fill a deck's middle leave too narrow a rim for the hero, but
/// two rims side by side are wide enough.
std::vector<Vec3> PlayerSpawnerBeh::ListSpotsAboard(Vec3 near, float radius) const {
    const float half = ConstructionModelExtension::CELL_SIZE / 2;
    std::vector<Vec3> spots;
    for (const auto& deck :
         _gameRaft->GetConstructions([](const GameConstruction& each) { return each.IsBase(); })) {
        const Vec3 middle = ConstructionModelExtension::BoardToWorld(deck->GetPosition());
        for (const float reach : {std::max(0.0f, half - radius - GRAZE), half}) {
            for (const float x : {0.0f, -reach, reach}) {
                for (const float z : {0.0f, -reach, reach}) {
                    spots.push_back({middle.x + x, 0, middle.z + z});
                }
            }
        }
    }
    std::ranges::stable_sort(spots, {}, [&](Vec3 spot) { return SqrLength(Flattened(spot - near)); });
    return spots;
}

bool PlayerSpawnerBeh::IsOverDecks(Vec3 spot, float radius) const {
    const auto isDeck = [this](Vec3 point) {
        const BoardCell* cell =
            _gameRaft->GetBoard().GetBoardCell(ConstructionModelExtension::WorldToBoard(point), false);
        return cell && cell->HasBase();
    };
    return std::ranges::all_of(AROUND_HERO,
                               [&](Vec3 side) { return isDeck(spot + Normalized(side) * radius); });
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
    if (const std::optional<Vec3> cell = _gameRaft->GetClosestEmptyCellOnRaft(playerPosition, true)) {
        return *cell;
    }
    if (const std::optional<Vec3> room = FindBagRoomAboard(playerPosition)) {
        return *room;
    }
    return FindRimBeside(playerPosition).value_or(playerPosition + BESIDE_HERO);
}

/// A raft with no free floor but his own, or none at all, as one that sharks have eaten down to a deck that
/// carries a station: the edge of the nearest deck beside him, where nothing stands, else where something
/// does.
std::optional<Vec3> PlayerSpawnerBeh::FindRimBeside(Vec3 playerPosition) const {
    std::vector<Vec3> rims;
    for (const Vec3 side : AROUND_HERO) {
        if (const std::optional<Vec3> rim = _gameRaft->FindNearestPointAboard(playerPosition + side)) {
            rims.push_back({rim->x, 0, rim->z});
        }
    }
    std::ranges::stable_sort(rims, {}, [&](Vec3 rim) { return SqrLength(Flattened(rim - playerPosition)); });
    const auto clear = std::ranges::find_if(rims, [this](Vec3 rim) { return !IsAnythingAt(*_player, rim); });
    if (clear != rims.end()) {
        return *clear;
    }
    return rims.empty() ? std::nullopt : std::optional(rims.front());
}

} // namespace tide
