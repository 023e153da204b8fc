#include "game/player/navigation/WalkTowardsEnemy.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/WorldClock.h"
#include "game/data/models/items/ItemActions.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/travel/IslandsController.h"

#include <cmath>
#include <numbers>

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
        _lastInput = WouldClimbAboard(inWater, offset) ? Vec2{} : _path.ToInput(offset);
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

bool WalkTowardsEnemy::WouldClimbAboard(bool inWater, Vec3 offset) const {
    if (!inWater || !_staysInTheWater) {
        return false;
    }
    // A shark beyond the deck, or under it, is waited for where he floats, as it comes for a swimmer: not so
    // near the deck that he touches a floor, which would draw him up onto it. His body touches a floor that
    // his middle passes by, and a long frame carries him a good part of the way at once: the front half of
    // his breadth, a little widened, is to stay over the water at every step of the way ahead.
    constexpr float LOOK_AHEAD = 1;
    constexpr float STEP = 0.25f;
    constexpr float LEEWAY = 0.1f;
    constexpr int RIM_POINTS = 8;
    const auto* controller = _player->GetComponent<CharacterController>();
    const float reach = (controller ? controller->GetRadius() : 0) + LEEWAY;
    const Vec3 ahead = Normalized(Flattened(offset));
    const Vec3 aside = Cross(axis::UP, ahead);
    const Vec3 from = _player->GetPosition();
    for (float along = STEP; along <= LOOK_AHEAD; along += STEP) {
        for (int point = 0; point <= RIM_POINTS / 2; ++point) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(point) / (RIM_POINTS / 2);
            const Vec3 rim = (aside * std::cos(angle) + ahead * std::sin(angle)) * reach;
            if (!_monitor->IsInWater(from + ahead * along + rim)) {
                return true;
            }
        }
    }
    return false;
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
    _monitor = container.Resolve<PlayerInteractionMonitor>();
    _isOnIsland = container.Resolve<IslandsController>().IsOnIsland();
    _distanceForPoint = _isOnIsland ? DISTANCE_WHILE_WALKING_ON_ISLAND : DISTANCE_WHILE_WALKING_ON_RAFT;
}

void WalkTowardsEnemy::UpdatePath(Component& enemy, bool inWater) {
    _enemyLogic = enemy;
    _timeTillUpdatePath = PATH_UPDATE_PERIOD;
    // A swimmer at sea swims straight at a shark in the water: the ways over the deck would take him out of
    // the sea, and out of the fight, as climbing out lets go a shark that is not at the raft. One biting the
    // raft he goes for over the deck, and strikes from there.
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const bool isAtTheRaft = focus && focus->GetSharkAttackingRaft().Get() == &enemy;
    _staysInTheWater = inWater && !_isOnIsland && !isAtTheRaft;
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    _path.Follow(_staysInTheWater
                     ? NavMeshPath{}
                     : NavMesh::CalculatePath(_player->GetPosition(), enemy.GetNode().GetPosition(), filter),
                 *_camera);

    const models::ItemActionWeapon* weapon = inWater ? nullptr : _inventoryController->GetWeapon();
    _distanceToAttack = weapon ? weapon->attackRadius : BARE_HANDS_REACH;
}

} // namespace tide
