#include "game/player/combat/FocusTargetManager.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/statuses/StatusController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/ui/hud/HudCover.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>

namespace tide {

namespace {

/// Outlives scenes. An enemy that has been destroyed leaves an empty entry, which counts for nothing, and so
/// does one that has died.
RunLocal<std::vector<Ref<EnemyLogic>>> enemiesAttackingMe;

bool IsLiving(const Ref<EnemyLogic>& enemy) {
    return enemy && enemy->IsAlive();
}

void ForgetAttacker(Ref<EnemyLogic> enemy) {
    std::erase_if(*enemiesAttackingMe,
                  [&enemy](const Ref<EnemyLogic>& listed) { return !listed || listed == enemy; });
}

bool IsAttackingMe(Ref<EnemyLogic> enemy) {
    return IsLiving(enemy) && std::ranges::count(*enemiesAttackingMe, enemy) > 0;
}

} // namespace

bool FocusTargetManager::AnyEnemyAttackingMe() {
    return std::ranges::any_of(*enemiesAttackingMe, IsLiving);
}

std::vector<Ref<EnemyLogic>> FocusTargetManager::ListAttackers() {
    std::vector<Ref<EnemyLogic>> attackers = *enemiesAttackingMe;
    std::erase_if(attackers, [](const Ref<EnemyLogic>& attacker) { return !attacker; });
    return attackers;
}

void FocusTargetManager::OnCreate() {
    GetNode().SetLayer(LayerMaskStruct::PlayerRadar_near);
    BattleEvents& battle = GlobalEvents::Battle();
    battle.EnemyWasSelected.Add({this, &FocusTargetManager::OnEnemyWasSelected});
    battle.EnemyIsAttackingPlayer.Add({this, &FocusTargetManager::OnEnemyIsAttackingPlayer});
    battle.EnemyStoppedAttackingPlayer.Add({this, ForgetAttacker});
    battle.EnemyWasKilled.Add({this, &FocusTargetManager::OnEnemyWasKilled});
    GlobalEvents::Hero().PlayerDied.Add({this, &FocusTargetManager::OnPlayerDied});
}

void FocusTargetManager::OnStart() {
    const IslandsController* islands = InjectHelper::GetIslandController();
    _isOnRaft = !islands || !islands->IsOnIsland();
    if (!_isOnRaft) {
        return;
    }
    GlobalEvents::Hero().PlayerFellInWater.Add({this, &FocusTargetManager::OnFellInWater});
    GlobalEvents::Hero().PlayerWalkedOutOfTheWater.Add({this, &FocusTargetManager::OnWalkedOutOfTheWater});
    BattleEvents& battle = GlobalEvents::Battle();
    battle.SharkStartedAttackingTheRaft.Add({this, &FocusTargetManager::OnSharkStartedAttacking});
    battle.SharkStoppedAttackingTheRaft.Add({this, &FocusTargetManager::OnSharkStoppedAttacking});
}

// On the frame as it is drawn: the camera and the enemies may still move after the late updates.
void FocusTargetManager::OnEnable() {
    Engine::AddToPhase(FramePhase::EndOfFrame, {this, &FocusTargetManager::FollowSight});
}

void FocusTargetManager::OnDisable() {
    Engine::RemoveFromPhase(FramePhase::EndOfFrame, {this, &FocusTargetManager::FollowSight});
}

void FocusTargetManager::OnTriggerEnter(Collider& other) {
    const Enemy enemy = other.GetComponent<EnemyLogic>();
    if (!IsLiving(enemy) || std::ranges::count(_enemiesInBox, enemy) > 0) {
        return;
    }
    _enemiesInBox.push_back(enemy);
    if (IsInSight(*enemy)) {
        Enter(enemy);
    }
}

void FocusTargetManager::OnTriggerExit(Collider& other) {
    const Enemy enemy = other.GetComponent<EnemyLogic>();
    std::erase(_enemiesInBox, enemy);
    RemoveEnemy(enemy);
    // An attacker takes the focus before it is seen, from within the box or beyond it; one that goes out of
    // the box unseen is let go as one seen would be, rather than named by the bar wherever it roams.
    if (IsLiving(enemy)) {
        PassFocusOn(enemy);
    }
}

void FocusTargetManager::OnEnemyWasSelected(Enemy enemy) {
    if (enemy != _targetEnemy && IsNear(enemy)) {
        Focus(enemy);
    }
}

void FocusTargetManager::OnEnemyIsAttackingPlayer(Enemy enemy) {
    ForgetAttacker(enemy);
    // The blow that kills a calm creature also rouses it, after its death has been told.
    if (!IsLiving(enemy)) {
        return;
    }
    enemiesAttackingMe->push_back(enemy);
    if (!IsAttackingMe(_targetEnemy) && !IsOnDeck()) {
        Focus(enemy);
    }
}

void FocusTargetManager::OnEnemyWasKilled(const models::EnemyConfig*, Ref<SceneNode> root) {
    const Enemy enemy = root ? root->GetComponentInChildren<EnemyLogic>() : nullptr;
    std::erase(_enemiesInBox, enemy);
    RemoveEnemy(enemy);
    // An attacker takes the focus even from outside the trigger.
    PassFocusOn(enemy);
}

void FocusTargetManager::OnSharkStartedAttacking(Enemy shark, std::shared_ptr<GameConstruction>) {
    _sharkAttackingRaft = shark;
    if (shark != _targetEnemy) {
        Focus(shark);
    }
}

void FocusTargetManager::OnSharkStoppedAttacking(Enemy shark) {
    _sharkAttackingRaft = nullptr;
    if (shark && shark == _targetEnemy && (!_isInWater || !shark->IsAlive())) {
        Focus(nullptr);
    }
}

void FocusTargetManager::OnPlayerDied(bool justNow) {
    if (justNow && _targetEnemy) {
        Focus(nullptr);
    }
}

void FocusTargetManager::OnFellInWater() {
    _isInWater = true;
    TryToAutoAim();
}

void FocusTargetManager::OnWalkedOutOfTheWater() {
    _isInWater = false;
    if (!_sharkAttackingRaft && _targetEnemy) {
        Focus(nullptr);
    }
}

void FocusTargetManager::Enter(Enemy enemy) {
    if (IsNear(enemy)) {
        return;
    }
    _enemiesNear.push_back(enemy);
    GlobalEvents::Battle().EnemyAppeared.Invoke(enemy);
    // One that lost the focus as it went out of sight while attacking takes it back, as when it began.
    if (IsAttackingMe(enemy) && !IsAttackingMe(_targetEnemy) && !IsOnDeck()) {
        Focus(enemy);
    } else {
        TryToAutoAim();
    }
}

void FocusTargetManager::LetGoOfTheAbsent() {
    const auto isAbsent = [](const Enemy& enemy) { return enemy && !enemy->GetNode().IsActiveInHierarchy(); };
    for (const Enemy& enemy : std::vector(_enemiesInBox)) {
        if (isAbsent(enemy)) {
            std::erase(_enemiesInBox, enemy);
            RemoveEnemy(enemy);
        }
    }
    if (isAbsent(_targetEnemy)) {
        Focus(nullptr);
    }
}

void FocusTargetManager::FollowSight() {
    LetGoOfTheAbsent();
    std::erase_if(_enemiesInBox, [](const Enemy& enemy) { return !IsLiving(enemy); });
    std::erase_if(_lostToSight, [](const LostToSight& lost) { return !IsLiving(lost.enemy); });
    // Each may change the focus, and those who hear of it may change the lists.
    for (const Enemy& enemy : std::vector(_enemiesInBox)) {
        if (!IsLiving(enemy)) {
            continue;
        }
        // One comes into sight when its middle does, and stays in it while any part of it shows, so that one
        // walking along the edge of the HUD is not let go and taken again at every step.
        if (IsNear(enemy)) {
            if (!IsPartlySeen(*enemy)) {
                _lostToSight.push_back({enemy});
                RemoveEnemy(enemy);
            }
        } else if (!IsInSight(*enemy)) {
            RemoveEnemy(enemy);
            ForgetSightSince(enemy);
        } else if (HasShownLongEnough(enemy)) {
            Enter(enemy);
        }
    }
}

bool FocusTargetManager::HasShownLongEnough(const Enemy& enemy) {
    const auto lost = std::ranges::find(_lostToSight, enemy, &LostToSight::enemy);
    if (lost == _lostToSight.end()) {
        return true;
    }
    const double now = Time::GetGameTime();
    if (!lost->seenSince) {
        lost->seenSince = now;
    }
    if (now - *lost->seenSince < SHOWN_AGAIN_SECONDS) {
        return false;
    }
    _lostToSight.erase(lost);
    return true;
}

void FocusTargetManager::ForgetSightSince(const Enemy& enemy) {
    const auto lost = std::ranges::find(_lostToSight, enemy, &LostToSight::enemy);
    if (lost != _lostToSight.end()) {
        lost->seenSince.reset();
    }
}

bool FocusTargetManager::IsInSight(const EnemyLogic& enemy) const {
    const auto* body = enemy.GetComponent<Collider>();
    return IsSeenAt(body ? body->GetBounds().center : enemy.GetNode().GetPosition());
}

bool FocusTargetManager::IsPartlySeen(const EnemyLogic& enemy) const {
    const std::optional<Bounds> figure = enemy.FindFigureBounds();
    if (!figure) {
        return IsInSight(enemy);
    }
    // Halfway from the middle to its sides: the box around a turned figure stands well off it.
    const Vec3 halfway = figure->size * 0.25f;
    for (const float x : {-halfway.x, 0.0f, halfway.x}) {
        for (const float z : {-halfway.z, 0.0f, halfway.z}) {
            if (IsSeenAt(figure->center + Vec3(x, 0, z))) {
                return true;
            }
        }
    }
    return IsInSight(enemy);
}

bool FocusTargetManager::IsSeenAt(Vec3 point) const {
    // The camera that the trigger hangs from; without one, all of the box is in sight.
    const auto* camera = GetComponentInParent<Camera>();
    if (!camera) {
        return true;
    }
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    const Rect screen{{}, Screen::GetSize()};
    return onScreen.z > 0 && screen.Contains(Vec2(onScreen)) && !HudCover::Hides(Vec2(onScreen));
}

void FocusTargetManager::TryToAutoAim() {
    LetGoOfTheAbsent();
    std::erase(_enemiesNear, nullptr);
    if (_enemiesNear.empty() || IsOnDeck() || AnyEnemyAttackingMe()) {
        return;
    }
    const Vec3 middle = GetNode().GetPosition();
    Focus(std::ranges::min(_enemiesNear, {}, [middle](const Enemy& enemy) {
        return SqrLength(enemy->GetNode().GetPosition() - middle);
    }));
}

void FocusTargetManager::RemoveEnemy(Enemy enemy) {
    if (!IsNear(enemy)) {
        return;
    }
    std::erase_if(_enemiesNear, [&enemy](const Enemy& listed) { return !listed || listed == enemy; });
    GlobalEvents::Battle().EnemyDisappeared.Invoke(enemy);
    PassFocusOn(enemy);
}

void FocusTargetManager::PassFocusOn(Enemy from) {
    if (from && from == _targetEnemy && from != _sharkAttackingRaft) {
        Focus(_enemiesNear.empty() ? Enemy() : _enemiesNear.front());
    }
}

void FocusTargetManager::Focus(Enemy enemy) {
    // A hero who lies dead aims at nothing until he stands again.
    if (enemy && IsHeroDead()) {
        if (!_targetEnemy) {
            return;
        }
        enemy = nullptr;
    }
    _targetEnemy = enemy;
    GlobalEvents::Battle().EnemyFocusChanged.Invoke(enemy);
}

bool FocusTargetManager::IsHeroDead() {
    const StatusController* statuses = InjectHelper::GetStatusController();
    return statuses && statuses->IsDead();
}

bool FocusTargetManager::IsInBox(const Ref<EnemyLogic>& enemy) const {
    return enemy && std::ranges::count(_enemiesInBox, enemy) > 0;
}

bool FocusTargetManager::IsNear(Enemy enemy) const {
    return enemy && std::ranges::count(_enemiesNear, enemy) > 0;
}

} // namespace tide
