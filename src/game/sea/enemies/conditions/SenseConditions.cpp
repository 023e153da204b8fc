/*
 * Answers what an enemy senses: players it can reach, swimmers, blows landed and damage taken. The
 * radar conditions look at the present moment, while the counting ones measure against a baseline
 * taken at Reset or OnEnable. Some polls have side effects: the reach check uses up its turn, and
 * the shark's damage check may raise an event.
 */
#include "game/sea/enemies/conditions/SenseConditions.h"

#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "game/core/InjectTag.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/processes/WorldClock.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/damage/DamageHandler.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/world/NavMeshHelper.h"

namespace tide {

namespace {

constexpr float NEAR_THE_MESH = 0.4f;
constexpr float SIGHT_HEIGHT = 0.1f;

} // namespace

bool AnyPlayerCloseCondition::IsMet() {
    const DamageHandler* player = playerRadar ? playerRadar->GetAnyPlayer() : nullptr;
    if (!player) {
        // Needs no path search, so this answer comes at every poll and leaves the timer alone. A
        // missing radar counts as having no player.
        return !shouldBeClose;
    }
    if (WorldClock::GetTime() <= _nextCheckTime) {
        return false;
    }
    // Spaces out the costly path searches. After a look at 10.0 s the answer is false until the
    // clock has passed 10.3, so a positive result lasts for a single poll and should be acted on
    // at once.
    _nextCheckTime = WorldClock::GetTime() + CHECK_PERIOD;
    return CanReach(player->GetNode().GetPosition()) == shouldBeClose;
}

void AnyPlayerCloseCondition::Construct(Container& container) {
    _navMeshFilter =
        NavMeshHelper::GetNavigationFilter(container.Resolve<EnemyNavigationType>(InjectTag::NavMeshLayer));
}

bool AnyPlayerCloseCondition::CanReach(Vec3 place) const {
    const Vec3 own = GetNode().GetPosition();
    if (NavMesh::CalculatePath(own, place, _navMeshFilter).IsFound()) {
        return true;
    }
    // Fallback for a player just off the mesh, to whom no path leads. The place must lie near the
    // mesh, and nothing on the Default layer may stand between. The ray starts slightly raised and
    // runs parallel to the line between the two positions, which keeps it off the ground.
    const Ray sight{own + axis::UP * SIGHT_HEIGHT, Normalized(place - own)};
    return NavMesh::SamplePosition(place, NEAR_THE_MESH, _navMeshFilter) &&
           !Physics::Raycast(sight, Distance(own, place), MaskOfLayer(LayerMaskStruct::Default));
}

bool AnyPlayerInWaterCondition::IsMet() {
    // Without a radar this is false for either value of shouldBeInWater.
    return playerRadar && playerRadar->IsAnyPlayerInWater() == shouldBeInWater;
}

void AttacksCountCondition::Reset() {
    // The upper bound is excluded: a range of (2, 5) asks for 2, 3 or 4 blows. The counter is
    // cleared along with the draw, so earlier blows do not count towards the new number.
    _requiredAttacks = Random::Range(countRange.x, countRange.y);
    attacksCounter->Reset();
}

bool AttacksCountCondition::IsMet() {
    return attacksCounter->GetAttacksCount() >= _requiredAttacks;
}

bool ReceiveDamageCondition::IsMet() {
    // Measures the net loss, so healing counts against it: from 100 with a threshold of 30, a drop
    // to 60 is met, but healing back to 80 leaves a loss of 20 and is not.
    return damageHandler && _initialHP - damageHandler->GetCurrentHP() >= _damageToScare;
}

void ReceiveDamageCondition::OnEnable() {
    _initialHP = damageHandler ? damageHandler->GetCurrentHP() : 0;
}

void ReceiveDamageCondition::Construct(Container& container) {
    _damageToScare = container.Resolve<int>(InjectTag::ReceiveDamageValue);
}

bool SharkReceiveDamageCondition::IsMet() {
    const bool isScared = ReceiveDamageCondition::IsMet();
    // The exchange is evaluated only when the shark is scared, and it returns the old flag, so the
    // event goes out on the first such poll after enabling and not on later ones.
    if (isScared && !std::exchange(_scaredAway, true)) {
        GlobalEvents::Battle().SharkWasScaredAway.Invoke(GetNode());
    }
    return isScared;
}

void SharkReceiveDamageCondition::OnEnable() {
    // The base call takes the new hit point baseline; without it, damage from an earlier state
    // would count again.
    ReceiveDamageCondition::OnEnable();
    _scaredAway = false;
}

} // namespace tide
