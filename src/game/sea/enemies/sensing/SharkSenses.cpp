/*
 * Holds three separate shark components. One keeps a list of swimmers from water messages, one
 * switches the radar off after a bite and on again after `attackPeriod`, and one probes the space
 * around the shark on each physics step and shifts its `FixedPosition` down while something is
 * there.
 */
#include "game/sea/enemies/sensing/SharkSenses.h"

#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEventArgs.h"
#include "game/core/toolkit/movement/FixedPosition.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/player/damage/DamageHandler.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"

#include <algorithm>
#include <array>

namespace tide {

void PlayerInWaterTarget::OnEnable() {
    _token = MessageHub::Subscribe<PlayerInWater>({this, &PlayerInWaterTarget::OnPlayerInWater});
}

void PlayerInWaterTarget::OnPlayerInWater(const PlayerInWater& message) {
    const auto& contact = message.content;
    if (!contact || !contact->detector || !contact->detector->GetComponent<DamageHandler>()) {
        return;
    }
    if (contact->onEnter) {
        _playersInWater.push_back(contact->detector);
    } else if (const auto listed = std::ranges::find(_playersInWater, contact->detector);
               listed != _playersInWater.end()) {
        // Removes one entry, so a player who was entered twice stays listed until a second exit.
        _playersInWater.erase(listed);
    }
}

void RadiusShrinker::Construct(Container& container) {
    _enemyConfig = &container.Resolve<const models::EnemyConfig>();
}

void RadiusShrinker::OnCreate() {
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, &RadiusShrinker::OnEnemyDamagedPlayer});
}

void RadiusShrinker::OnEnemyDamagedPlayer(int, const models::EnemyConfig*, Ref<SceneNode> enemyRoot) {
    // The event is global, so the root is compared to pick out this shark's own bites.
    if (enemyRoot == &GetNode() && IsActiveAndEnabled()) {
        playerRadar->SetRadarActive(false);
        TimedRoutines::Wait(_enemyConfig->attackPeriod, {this, &RadiusShrinker::RestoreRadar});
    }
}

void RadiusShrinker::RestoreRadar() const {
    // The radar may be gone by the time the wait ends.
    if (playerRadar) {
        playerRadar->SetRadarActive(true);
    }
}

void SharkBehaviour::OnCreate() {
    _fixedPosition = GetComponent<FixedPosition>();
}

void SharkBehaviour::OnPhysicsStep() {
    // The offset is negative, so the probe sits 0.72 behind the node.
    const Vec3 detector = GetNode().GetPosition() + GetNode().GetForward() * DETECTOR_OFFSET;
    std::array<Collider*, 1> first{};
    const bool collides =
        Physics::OverlapSphere(detector, DETECTOR_RADIUS, first, MaskOfLayer(LayerMaskStruct::Default)) > 0;
    // The offset is written only when the answer changes, and the new answer is stored even when
    // there is no `FixedPosition`.
    if (std::exchange(_collided, collides) != collides && _fixedPosition) {
        _fixedPosition->SetGlobalOffset(collides ? SHARK_OFFSET : Vec3());
    }
}

} // namespace tide
