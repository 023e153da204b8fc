#include "game/player/navigation/WalkTowardsEnemy.h"

#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/WorldClock.h"
#include "game/data/models/items/ItemActions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

namespace {

constexpr float BARE_HANDS_REACH = 2;

} // namespace

bool WalkTowardsEnemy::ReachTarget(Component& enemy, bool inWater) {
    _timeTillUpdatePath -= WorldClock::GetDelta();
    if (_enemyLogic != &enemy || _timeTillUpdatePath <= 0) {
        UpdatePath(enemy, inWater);
    }
    const Vec3 offset = _path.GetOffset(_player->GetPosition(), enemy.GetNode().GetPosition());
    const bool isLastLeg = _path.IsOnLastCorner();
    if (Length(offset) > (isLastLeg ? _distanceToAttack : _distanceForPoint)) {
        _lastInput = _path.ToInput(offset);
        _axes.Set(_lastInput);
        return false;
    }
    if (isLastLeg) {
        _enemyLogic = nullptr;
    } else {
        _path.Advance();
    }
    return isLastLeg;
}

void WalkTowardsEnemy::CancelWalking() {
    _enemyLogic = nullptr;
    _lastInput = {};
    _axes.Set({});
}

void WalkTowardsEnemy::Construct(Container& container) {
    _axes = MovementAxes(container);
    _player = container.Resolve<SceneNode>(InjectTag::PlayerTransform);
    _camera = container.Resolve<Camera>(InjectTag::Camera_Main).GetNode();
    _inventoryController = container.Resolve<InventoryController>();
    _distanceForPoint = container.Resolve<IslandsController>().IsOnIsland() ? DISTANCE_WHILE_WALKING_ON_ISLAND
                                                                            : DISTANCE_WHILE_WALKING_ON_RAFT;
}

void WalkTowardsEnemy::UpdatePath(Component& enemy, bool inWater) {
    _enemyLogic = enemy;
    _timeTillUpdatePath = PATH_UPDATE_PERIOD;
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    _path.Follow(NavMesh::CalculatePath(_player->GetPosition(), enemy.GetNode().GetPosition(), filter),
                 *_camera);

    const models::ItemActionWeapon* weapon = inWater ? nullptr : _inventoryController->GetWeapon();
    _distanceToAttack = weapon ? weapon->attackRadius : BARE_HANDS_REACH;
}

} // namespace tide
