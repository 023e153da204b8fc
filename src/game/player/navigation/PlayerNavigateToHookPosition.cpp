/*
 * Brings the hero to a place from which tapped loot can be hooked, then announces the loot through
 * FloatingLootSelected. Loot in easy reach is announced at once; otherwise he walks to a free
 * floor near it, or toward the loot itself if there is none. On arrival a line-of-sight check
 * decides between a short delay before the throw and another, closer walk. _targetNode and
 * _itemData carry the loot from one step to the next, and a watch on its state calls the walk off
 * when it goes inactive.
 */
#include "game/player/navigation/PlayerNavigateToHookPosition.h"

#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/items/ItemActions.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/detection/ItemData.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/picking/Handlers.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/inventory/InventoryController.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float WATER_LINE = -0.5f;
/// Of the hook's squared reach: nearer than this, the hero throws from where he stands.
constexpr float EASY_THROW_SHARE = 0.6f;
constexpr float THROW_DELAY_SECONDS = 0.06f;
constexpr float RETRY_DELAY_SECONDS = 0.05f;
/// Between the ends of two walks after the loot, what tells of a chase that gets on: one that ends where the
/// last one did has brought him as near as he gets, and another would only bring him there again.
constexpr float HEADWAY = 0.25f;
constexpr LayerMask RAFT_LAYERS =
    MaskOfLayer(LayerMaskStruct::Construction) | MaskOfLayer(LayerMaskStruct::Floor);

/// Loot that has drifted back into its pool still calls itself active.
bool IsAfloat(const Ref<IItemData>& loot) {
    return loot && loot->IsActive() && loot->GetOwner()->IsActiveInHierarchy();
}

/// The free floors on the border of a square of cells, column by column. A station's floor is no place to
/// stand: the way round it may lead only through the sea, where he cannot throw.
std::vector<Vector2i> FindFloorsOnRing(Board& board, Vector2i center, int depth) {
    std::vector<Vector2i> floors;
    for (int x = -depth; x <= depth; ++x) {
        // The two outer columns lie wholly on the border, the others touch it only at top and
        // bottom. At depth 2, columns -2 and 2 give five cells each and the three between give two
        // each, 16 in all.
        const int rowStep = std::abs(x) == depth ? 1 : 2 * depth;
        for (int y = -depth; y <= depth; y += rowStep) {
            const Vector2i position{center.x + x, center.y + y};
            const BoardCell* cell = board.GetBoardCell(position, false);
            if (cell && cell->HasBase() && !cell->HasConstruction()) {
                floors.push_back(position);
            }
        }
    }
    return floors;
}

} // namespace

void PlayerNavigateToHookPosition::Construct(Container& container) {
    PlayerNavigateTo::Construct(container);
    _gameRaft = container.Resolve<GameRaft>();
    _inventoryController = container.Resolve<InventoryController>();
}

void PlayerNavigateToHookPosition::OnCreate() {
    PlayerNavigateTo::OnCreate();
    // Read once at creation and used for every reach test afterwards.
    _hookDistance = _inventoryController->GetHookInfo().distance;
}

void PlayerNavigateToHookPosition::OnSceneNodeWasPicked(const Value& picked) {
    auto* itemData = IsFloatingLoot(picked) ? picked.As<IItemData>() : nullptr;
    if (!_monitor->CanNavigateToHookPos() || !itemData || !itemData->GetItemData() || !itemData->IsActive()) {
        return;
    }
    SceneNode& loot = *itemData->GetOwner();
    if (CanThrowAt(loot)) {
        // He can throw from here, so a walk still running, whoever began it, must not carry him
        // off.
        EndOtherWalk();
        Notify(itemData);
    } else {
        WalkToward(*itemData, loot);
    }
}

void PlayerNavigateToHookPosition::OnInteraction() {
    if (!_itemData || !_targetNode) {
        return;
    }
    if (playerLineOfSightValidator->Validate(_targetNode)) {
        // The callback holds its own reference to the loot, so a new tap during the delay can't
        // swap it for another.
        _delayFactory->Create(THROW_DELAY_SECONDS, {this, [this, loot = _itemData] { Notify(loot); }},
                              ProcessFlag::MainGameplay);
        Watch(nullptr);
        return;
    }
    // From now on there is no chosen cell to reach, which lets the predicate end the next walk as
    // soon as the throw is clear.
    _foundValidCell = false;
    const Vec3 end = _playerNode->GetPosition();
    // The first arrival has nothing to compare with and is always followed by another try. After
    // an end at x = 3.0, one at 3.2 gives up, while one at 3.5 goes on.
    if (_lastWalkEnd && Length(Flattened(end - *_lastWalkEnd)) <= HEADWAY) {
        Watch(nullptr);
        return;
    }
    _lastWalkEnd = end;
    _delayFactory->Create(RETRY_DELAY_SECONDS, {this, &PlayerNavigateToHookPosition::WalkCloser},
                          ProcessFlag::MainGameplay);
}

bool PlayerNavigateToHookPosition::IsTargetReachedPredicate() const {
    // While he heads for a chosen floor this stays false, so a clear throw on the way doesn't stop
    // him short of it.
    return !_foundValidCell && _targetNode && HasClearThrow(*_targetNode);
}

void PlayerNavigateToHookPosition::WalkToward(IItemData& itemData, SceneNode& loot) {
    const std::optional<Vector2i> cell = FindCellToStop(loot.GetPosition());
    const PlayerRemote::Goal goal =
        cell ? PlayerRemote::Goal(ConstructionModelExtension::BoardToWorld(*cell)) : PlayerRemote::Goal(loot);
    // The chase's state is set only once the walk is accepted; a refusal keeps the earlier target.
    if (!MoveTo(goal, loot.GetPosition())) {
        return;
    }
    _foundValidCell = cell.has_value();
    // Headway is measured within one chase, so the end of an earlier one must not count.
    _lastWalkEnd.reset();
    _targetNode = loot;
    _itemData = itemData;
    RotateToTarget(loot.GetPosition(), false);
    Watch(loot.GetComponent<ICanInteract>());
}

void PlayerNavigateToHookPosition::WalkCloser() {
    // The loot may have been taken or drifted off during the retry delay.
    if (IsAfloat(_itemData)) {
        MoveTo(_targetNode->GetPosition(), _targetNode->GetPosition());
    }
}

void PlayerNavigateToHookPosition::Notify(const Ref<IItemData>& itemData) const {
    // Tested again here because a delayed call comes after the check on arrival, and by then he
    // may be in the water.
    if (IsAfloat(itemData) && !_monitor->IsPlayerInWater()) {
        GlobalEvents::Inventory().FloatingLootSelected.Invoke(
            {itemData->GetOwner(), itemData->GetItemData()});
    }
}

void PlayerNavigateToHookPosition::Watch(ICanInteract* loot) {
    // The old handler goes before the new one is added, so at most one loot is watched, and
    // watching the same one twice leaves a single handler. Null just ends the watch.
    if (_watched) {
        _watched->onStateChanged.Remove({this, &PlayerNavigateToHookPosition::OnStateChanged});
    }
    _watched = loot;
    if (_watched) {
        _watched->onStateChanged.Add({this, &PlayerNavigateToHookPosition::OnStateChanged});
    }
}

void PlayerNavigateToHookPosition::OnStateChanged(ICanInteract&, bool isActive) {
    if (isActive) {
        return;
    }
    Watch(nullptr);
    // A walk that another behaviour has begun since is left alone.
    if (IsWalking()) {
        Stop();
    }
}

bool PlayerNavigateToHookPosition::CanThrowAt(SceneNode& loot) const {
    const float distanceSq = SqrLength(loot.GetPosition() - _playerNode->GetPosition());
    // Compares squares to spare a root: with a reach of 10 the limit is 60, or about 7.7 units.
    // Height counts in this distance.
    return distanceSq < _hookDistance * _hookDistance * EASY_THROW_SHARE && HasClearThrow(loot);
}

bool PlayerNavigateToHookPosition::HasClearThrow(SceneNode& loot) const {
    const Vec3 hero = _playerNode->GetPosition();
    // Runs level at the water line from beneath the hero, so raft floors and constructions in the
    // hook's path block the throw even where he can see over them.
    const Ray alongWater{{hero.x, WATER_LINE, hero.z}, Normalized(Flattened(loot.GetPosition() - hero))};
    return !Physics::Raycast(alongWater, _hookDistance, RAFT_LAYERS) &&
           playerLineOfSightValidator->Validate(&loot);
}

std::optional<Vector2i> PlayerNavigateToHookPosition::FindCellToStop(Vec3 target) const {
    const Vector2i center = ConstructionModelExtension::WorldToBoard(target);
    // Changes only which floor of a ring wins. With loot at (5, 0), the hero at (0, 4) and floors
    // at (3, 0) and (3, 2), the loot's side picks (3, 0), at 4 against 8, and the hero's side (3,
    // 2), at 13 against 25.
    const Vector2i reference =
        takeNearestCell ? ConstructionModelExtension::WorldToBoard(_playerNode->GetPosition()) : center;
    const auto distanceSq = [reference](Vector2i cell) {
        return (cell.x - reference.x) * (cell.x - reference.x) +
               (cell.y - reference.y) * (cell.y - reference.y);
    };
    // Rings are tried outward from the loot and the first with a free floor settles it, so a floor
    // further out is not considered even if it is nearer to the hero. The loot's own cell is left
    // out.
    for (int depth = 1; depth <= MAX_SCAN_DEPTH; ++depth) {
        if (const std::vector<Vector2i> floors = FindFloorsOnRing(_gameRaft->GetBoard(), center, depth);
            !floors.empty()) {
            return std::ranges::min(floors, {}, distanceSq);
        }
    }
    return std::nullopt;
}

} // namespace tide
