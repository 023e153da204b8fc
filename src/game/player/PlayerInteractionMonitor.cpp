/*
 * Holds the flags that tell what the hero is doing and what he may do next. Messages and events
 * set those for hooking, fishing, loot, enemies and death as they arrive. The tick, which starts
 * at spawn and stops at death or when a scene is unloaded, works out what depends on his place:
 * the water flag, the cell he stands on and whether he faces water. The queries combine these
 * flags with the state of the raft and the island. Water and cell both have a small leeway, so
 * each result depends on the one before.
 */
#include "game/player/PlayerInteractionMonitor.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameLog.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/events/ListenerAsset.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/detection/IntersectionManagers.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

constexpr float FISHING_SPOT_DISTANCE = 1.5f; ///< Ahead of the hero.

/// How far past the floors the middle of a hero on deck must come before he counts as in the water. Pressed
/// against a machine moored at the deck's edge, he is shoved back and forth across the floor's edge by a
/// finger's breadth, and would go into the water and out again every few frames.
constexpr float RIM_LEEWAY = 0.05f;

/// The corners of the square, a leeway wide on each side, about the hero's middle.
constexpr std::array<Vec3, 4> RIM_CORNERS{Vec3{RIM_LEEWAY, 0, RIM_LEEWAY}, Vec3{RIM_LEEWAY, 0, -RIM_LEEWAY},
                                          Vec3{-RIM_LEEWAY, 0, RIM_LEEWAY},
                                          Vec3{-RIM_LEEWAY, 0, -RIM_LEEWAY}};

/// Whether the square about a middle touches the cell: well inside a cell it touches one, on its lines two or
/// four.
bool IsTouchedBySquareAbout(Vec3 middle, Vector2i cell) {
    // Testing the corners is enough as long as a cell is wider than the square, which is 0.1
    // across.
    return std::ranges::any_of(RIM_CORNERS, [&](Vec3 shift) {
        return ConstructionModelExtension::WorldToBoard(middle + shift) == cell;
    });
}

/// Whether the square about a middle lies wholly in the cell.
bool LiesWellInside(Vec3 middle, Vector2i cell) {
    return std::ranges::all_of(RIM_CORNERS, [&](Vec3 shift) {
        return ConstructionModelExtension::WorldToBoard(middle + shift) == cell;
    });
}

} // namespace

void PlayerInteractionMonitor::Interact(ItemType tool) {
    // Drops whatever was going on, so listeners hear of the end of the old action before the start
    // of the new one.
    FinishInteract();
    // A tool that is not named here sets the interaction flag alone.
    _actions = {.interaction = true,
                .hooking = tool == ItemType::Hook,
                .chopping = tool == ItemType::FellingAxe,
                .mining = tool == ItemType::PickAxe,
                .digging = tool == ItemType::Shovel,
                .machetting = tool == ItemType::Machete,
                .hummering = tool == ItemType::Hammer};
    IngteractionStatusChanged.Invoke();
}

void PlayerInteractionMonitor::FinishInteract() {
    _actions = {};
    IngteractionStatusChanged.Invoke();
}

Vec3 PlayerInteractionMonitor::GetPlayerPosition() const {
    // The controller gives its centre in the hero's own space, so it is turned into a world
    // position. Both references must be set.
    return _playerTrm->TransformPoint(_playerCharacterController->GetCenter());
}

bool PlayerInteractionMonitor::IsInWater(Vec3 position) const {
    // On an island the height of the hero decides, and the position passed in is not used.
    if (IsOnIsland()) {
        return _playerTrm && _playerTrm->GetPosition().y < PLAYER_SWIM_DEPTH;
    }
    const BoardCell* cell =
        _gameRaft->GetBoard().GetBoardCell(ConstructionModelExtension::WorldToBoard(position), true);
    // At sea, a place without a cell, or with a cell that has no base, is water.
    return !cell || !cell->HasBase();
}

bool PlayerInteractionMonitor::IsInWater(const SceneNode& body) const {
    // For the hero the stored flag answers, with its leeway; any other body is judged by the spot
    // it is at.
    return &body == _playerTrm.Get() ? _isInWater : IsInWater(body.GetPosition());
}

bool PlayerInteractionMonitor::IsClearOfTheFloors(Vec3 position) const {
    return std::ranges::all_of(RIM_CORNERS, [&](Vec3 shift) { return IsInWater(position + shift); });
}

Vector2i PlayerInteractionMonitor::GetStandingCell() const {
    const Vec3 middle = GetPlayerPosition();
    const Vector2i under = ConstructionModelExtension::WorldToBoard(middle);
    // The last cell is kept while the square still touches it. If he crosses a cell line at x = 2
    // from the left, then at 2.04 the corners lie at 1.99 and 2.09 and the old cell stays; at 2.06
    // both are past the line and the new one is taken.
    if (_standingCell && !LiesWellInside(middle, under) && IsTouchedBySquareAbout(middle, *_standingCell)) {
        return *_standingCell;
    }
    return under;
}

bool PlayerInteractionMonitor::IsHeroInWater() const {
    const Vec3 position = GetPlayerPosition();
    // Going in and coming out have different limits. From the deck all four corners must be off
    // the floors, so 0.04 past a straight edge he is still dry and 0.06 past it he is in. Once in,
    // he is out again as soon as his middle is over a floor. The island test has no leeway.
    return _isInWater || IsOnIsland() ? IsInWater(position) : IsClearOfTheFloors(position);
}

bool PlayerInteractionMonitor::IsOnIsland() const {
    return _islandController->IsOnIsland();
}

bool PlayerInteractionMonitor::HasAggro() const {
    return FocusTargetManager::AnyEnemyAttackingMe();
}

bool PlayerInteractionMonitor::IsPlayerMoving() const {
    // The speed is compared squared, so the tolerance is squared as well: 0.01 would stand for a
    // speed of 0.1.
    return !_isDead && _playerCharacterController &&
           SqrLength(_playerCharacterController->GetVelocity()) > MOVE_TOLERANCE;
}

bool PlayerInteractionMonitor::IsPlayerOnRaftEdgeCell() const {
    // By the water flag and the cell he stands on, and not by the floor or the cell under his middle: a shove
    // of a finger's breadth across the deck's edge or a cell line would take either away and give it back.
    if (_isDead || !_playerCharacterController || IsOnIsland() || _isInWater) {
        return false;
    }
    return !_gameRaft->GetBoard().HasAllBaseAroundCell(GetStandingCell(), true);
}

bool PlayerInteractionMonitor::CanFishing() const {
    // The hero himself must be dry while the spot ahead of him is water.
    return IsAtSeaWithFreeHook() && _isInFishingPos && !_lootNear && !_isInWater;
}

std::optional<std::string> PlayerInteractionMonitor::ExplainWhyHeCannotFish() const {
    // No reason is given where fishing is out of the question, or where nothing stands in its way.
    if (_isDead || IsOnIsland() || CanFishing()) {
        return std::nullopt;
    }
    if (_actions.hooking) {
        return "Speech/FISH_HOOK_OUT";
    }
    if (_isInWater) {
        return "Speech/FISH_SWIMMING";
    }
    if (_lootNear) {
        return "Speech/FISH_LOOT_NEAR";
    }
    // With hook, water and loot ruled out, only the fishing position can have failed. A new
    // condition for fishing needs its own answer above this line.
    return "Speech/FISH_FACE_THE_SEA";
}

bool PlayerInteractionMonitor::CanAttack() const {
    // Needs an enemy in focus. Unlike hooking and fishing, it is open to him on an island too.
    return !_isDead && _canAttack && !_actions.hooking && !_isFishingInProgress;
}

bool PlayerInteractionMonitor::CanTakeLoot() const {
    return IsAtSeaWithFreeHook() && _lootNear && !IsFishingInProgress();
}

bool PlayerInteractionMonitor::CanHook() const {
    // Loot in view is not enough; he must also stand on a cell at the edge of the raft.
    return CanNavigateToHookPos() && _lootInFOV && IsPlayerOnRaftEdgeCell();
}

bool PlayerInteractionMonitor::CanNavigateToHookPos() const {
    return IsAtSeaWithFreeHook() && !_isFishingInProgress && !_isInWater;
}

bool PlayerInteractionMonitor::IsAtSeaWithFreeHook() const {
    return !_isDead && !IsOnIsland() && !_actions.hooking;
}

void PlayerInteractionMonitor::Construct(Container& container) {
    _update = container.ResolveShared<UpdateProcessHelper>();
    _gameRaft = container.Resolve<GameRaft>();
    _islandController = container.Resolve<IslandsController>();
}

void PlayerInteractionMonitor::OnCreate() {
    using Monitor = PlayerInteractionMonitor;
    // These subscriptions do not need a hero; his references are filled in when he is spawned.
    MessageHub::Subscribe<PlayerHadDied>({this, &Monitor::OnPlayerHadDied});
    MessageHub::Subscribe<HookingStarted>({this, &Monitor::OnHookingStarted});
    MessageHub::Subscribe<FishingStarted>({this, &Monitor::OnFishingStarted});
    lootNearListener->Subscribe({this, &Monitor::OnLootNear});
    Scenes::OnUnloaded().Add({this, &Monitor::OnSceneUnloaded});
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &Monitor::OnPlayerWasSpawned});
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &Monitor::OnIntersectionDetected});
    GlobalEvents::General().GameModeChanged.Add({this, &Monitor::OnGameModeChanged});
    WatchEnemies();
}

void PlayerInteractionMonitor::WatchEnemies() {
    BattleEvents& battle = GlobalEvents::Battle();
    // Losing the focus arrives as an empty reference and so clears the flag.
    battle.EnemyFocusChanged.Add(
        {this, [this](Ref<EnemyLogic> enemy) { _canAttack = static_cast<bool>(enemy); }});
    battle.SharkStartedAttackingTheRaft.Add({this, [this] { _isSharkAttackingRaft = true; }});
    battle.SharkStoppedAttackingTheRaft.Add({this, [this] { _isSharkAttackingRaft = false; }});
}

void PlayerInteractionMonitor::Tick() {
    if (!_playerTrm) {
        return;
    }
    // Only a change of the flag ends the action, not every tick in the water. The flag is stored
    // first, so that listeners who ask during the notice get the new answer.
    if (const bool isInWater = IsHeroInWater(); isInWater != _isInWater) {
        _isInWater = isInWater;
        FinishInteract();
    }
    // Stored on each tick, because the next one compares against it to apply the leeway.
    _standingCell = GetStandingCell();
    UpdateFishingPosition();
}

void PlayerInteractionMonitor::UpdateFishingPosition() {
    _isInFishingPos = IsInFishingPosition();
    // Turning away from the water ends the fishing, and turning back does not resume it: only a
    // new message can set the flag again.
    _isFishingInProgress = _isFishingInProgress && _isInFishingPos;
}

bool PlayerInteractionMonitor::IsInFishingPosition() const {
    // The spot is measured from his middle along the way he faces, so turning on the spot is
    // enough to change the result.
    return _playerTrm && IsInWater(GetPlayerPosition() + _playerTrm->GetForward() * FISHING_SPOT_DISTANCE);
}

void PlayerInteractionMonitor::OnPlayerWasSpawned(SceneNode& player) {
    _isDead = false;
    // The cell belongs to the former life; kept, it could still win over the cell at the new
    // place.
    _standingCell.reset();
    _playerTrm = player;
    _playerCharacterController = player.GetComponent<CharacterController>();
    _lootInViewDetector =
        player.GetComponentInChildren<FloatingLootBigSphereCollisionManager>(Search::IncludeInactive);
    if (_lootInViewDetector) {
        // Added uniquely, so that a detector met again at a later spawn does not call twice.
        _lootInViewDetector->CollisionsUpdated.AddUnique(
            {this, &PlayerInteractionMonitor::OnLootInViewUpdated});
    }
    _update->Start({this, &PlayerInteractionMonitor::Tick}, ProcessFlag::Independent);
    // At once, so that a hero who drowned does not start his new life swimming on deck.
    Tick();
}

void PlayerInteractionMonitor::OnPlayerHadDied() {
    _isDead = true;
    // Until the next spawn, the water flag and the standing cell stay as they were at death.
    _update->Stop();
}

void PlayerInteractionMonitor::OnHookingStarted(const HookingStarted& message) {
    // The same message reports start and end: its content is true for the one and false for the
    // other.
    _actions.hooking = _actions.interaction = static_cast<bool>(message.content);
    IngteractionStatusChanged.Invoke();
}

void PlayerInteractionMonitor::OnFishingStarted(const FishingStarted& message) {
    _isFishingInProgress = _actions.interaction = static_cast<bool>(message.content);
    // Checked at once, so that a start without water ahead does not count as fishing even until
    // the next tick.
    UpdateFishingPosition();
    IngteractionStatusChanged.Invoke();
}

void PlayerInteractionMonitor::OnLootNear(const Value& sender, const Value& content) {
    if (!content.Is<CollisionEventArgs>()) {
        return;
    }
    if (const auto* detector = sender.As<IntersectionManagerBase>()) {
        // The detector is asked for its whole state and not the single contact, so leaving one of
        // two pieces of loot keeps the flag on.
        _lootNear = detector->HaveCollisions();
    } else {
        GameLog::Warning(this, "Unhandled loot collision");
    }
}

void PlayerInteractionMonitor::OnLootInViewUpdated() {
    _lootInFOV = _lootInViewDetector && _lootInViewDetector->HaveCollisions();
}

void PlayerInteractionMonitor::OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact) {
    const auto isOn = [](const Ref<SceneNode>& node, int layer) { return node && node->GetLayer() == layer; };
    // Contacts of detectors on other layers than the hero's are not his concern.
    if (!contact || !isOn(contact->detector, LayerMaskStruct::Player)) {
        return;
    }
    // An object that was destroyed while the hero faced it leaves with an empty reference.
    const bool hasVanished = !contact->other && !contact->other.GetHandle().IsNull();
    if (hasVanished || isOn(contact->other, LayerMaskStruct::Info)) {
        _isInteractionObjectNear = contact->onEnter;
    }
}

void PlayerInteractionMonitor::OnGameModeChanged(GameMode mode) {
    if (mode != GameMode::MainGamePlay) {
        // Leaving the main gameplay for another mode drops the current action and tells the
        // listeners.
        FinishInteract();
    }
}

void PlayerInteractionMonitor::OnSceneUnloaded() {
    // Ticks stop before the references are dropped. The death and water flags are not reset here:
    // the next spawn clears the first, and its immediate tick works out the second.
    _update->Stop();
    _playerTrm = nullptr;
    _playerCharacterController = nullptr;
    _standingCell.reset();
    _lootInViewDetector = nullptr;
    _actions = {};
    _canAttack = _lootNear = _lootInFOV = _isFishingInProgress = _isInteractionObjectNear = false;
    _isSharkAttackingRaft = false;
}

} // namespace tide
