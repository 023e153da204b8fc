/*
 * Turns game events into notes that phrase conditions can ask about. Moments, status changes, the
 * last interaction and the last enemy hit gather until EndFrame wipes them, so questions must come
 * before it. Lasting states are switched on and off by pairs of events and outlive the frame.
 * Apart from the session moments set on construction, nothing is noted until Listen has subscribed
 * the handlers.
 */
#include "game/progression/speech/OccuredEvents.h"

#include "game/core/events/BattleEvents.h"
#include "game/core/events/EnvironmentEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/raft/GameConstruction.h"

namespace tide {

using enum DialogConditionType;

// Both session moments are set here alone, so the first EndFrame removes them for good.
OccuredEvents::OccuredEvents() : _moments{NewSession} {
    if (GlobalEvents::General().isFirstSession) {
        _moments.insert(TheFirstSession);
    }
}

void OccuredEvents::Listen() {
    // Events pass different arguments, so `event` is generic and the inner handler takes none. It
    // copies `moment`, because it outlives this call.
    const auto note = [this](auto& event, DialogConditionType moment) {
        event.Add({this, [this, moment] { _moments.insert(moment); }});
    };
    note(GlobalEvents::Battle().SharkStoppedAttackingTheRaft, SharkAttackEnded);
    note(GlobalEvents::Battle().SharkWasScaredAway, SharkWasScaredAway);
    note(GlobalEvents::Battle().RaftWasDestroyed, RaftWasDestroyed);
    // The same event is heard twice: every loss is the plain moment above, and this handler adds a
    // second one if the hero stood on the piece.
    GlobalEvents::Battle().RaftWasDestroyed.Add({this, &OccuredEvents::NoteFloorLost});
    note(GlobalEvents::Environment().DayChanged, NewDay);
    note(GlobalEvents::General().LootWasHooked, HookGotLoot);
    note(GlobalEvents::Hero().PlayerResurrected, Resurrection);
    note(GlobalEvents::Inventory().InventoryIsFull, InventoryIsFull);
    note(GlobalEvents::Inventory().ItemBroke, ItemBroke);
    note(GlobalEvents::Islands().NewRandomIslandAppeared, NewRandomIslandAppeared);
    ListenToTheSea();
    ListenToTheHero();
    ListenToDeeds();
}

void OccuredEvents::NoteFloorLost(const std::shared_ptr<GameConstruction>& piece) {
    if (piece && piece->IsUnderTheHero()) {
        _moments.insert(FloorLostUnderHero);
    }
}

void OccuredEvents::ListenToTheSea() {
    // Hears both the start and the end of rain. Raining follows the flag either way, but the
    // moment RainStarted is noted only when it is true.
    const auto onRain = [this](bool isRaining) {
        SetLasting(Raining, isRaining);
        if (isRaining) {
            _moments.insert(RainStarted);
        }
    };
    GlobalEvents::Environment().RainStarted.Add({this, onRain});
    BattleEvents& battle = GlobalEvents::Battle();
    battle.SharkStartedAttackingTheRaft.Add({this, [this] { SetLasting(SharkIsAttacking, true); }});
    // The end of an attack clears the lasting state here, while Listen notes it as the moment
    // SharkAttackEnded.
    battle.SharkStoppedAttackingTheRaft.Add({this, [this] { SetLasting(SharkIsAttacking, false); }});
}

void OccuredEvents::ListenToTheHero() {
    // Only the latest value of each status is kept: if one goes to 20 and then to 15 before
    // EndFrame, asking for 20 fails and asking for 15 succeeds.
    const auto onStatus = [this](HeroStatType type, int, int value) { _statusValues[type] = value; };
    const auto onHit = [this](int damage, const models::EnemyConfig* enemy, const Ref<SceneNode>&) {
        // The last hit replaces the one before. A hit without an enemy leaves no note and also
        // wipes an earlier one.
        _enemyDamage = enemy ? std::optional(NamedValue{enemy->bexelId, damage}) : std::nullopt;
    };
    HeroEvents& hero = GlobalEvents::Hero();
    hero.PlayerDied.Add({this, [this] { SetLasting(Dead, true); }});
    hero.PlayerResurrected.Add({this, [this] { SetLasting(Dead, false); }});
    hero.StatusWasChanged.Add({this, onStatus});
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, onHit});
}

void OccuredEvents::ListenToDeeds() {
    const auto onMeal = [this](HeroStatType type, int) { NoteMeal(type, DrinkWater, EatFood); };
    const auto onRefusal = [this](HeroStatType type) { NoteMeal(type, CantDrink, CantEat); };
    const auto onCast = [this](bool success) { _moments.insert(success ? FishingSuccess : FishingFailed); };
    const auto onObject = [this](SceneObjectBeh&, const std::string& systemName, SceneObjectState state) {
        // Keeps just the last interaction before EndFrame. The state becomes an int so that it can
        // be compared with a condition's intValue.
        _interaction = {systemName, static_cast<int>(state)};
    };
    GlobalEvents::Hero().PlayerChangedStatus.Add({this, onMeal});
    GlobalEvents::Hero().PlayerFailedToChangeStatus.Add({this, onRefusal});
    GlobalEvents::Inventory().FishingComplete.Add({this, onCast});
    GlobalEvents::Islands().ObjectInteraction.Add({this, onObject});
}

void OccuredEvents::SetLasting(DialogConditionType type, bool holds) {
    if (holds) {
        _lasting.insert(type);
    } else {
        _lasting.erase(type);
    }
}

// Statuses other than Water and Food are ignored, so a meal that changes another one notes nothing
// for it.
void OccuredEvents::NoteMeal(HeroStatType status, DialogConditionType forWater, DialogConditionType forFood) {
    if (status == HeroStatType::Water) {
        _moments.insert(forWater);
    } else if (status == HeroStatType::Food) {
        _moments.insert(forFood);
    }
}

void OccuredEvents::EndFrame() {
    _moments.clear();
    _statusValues.clear();
    _interaction.reset();
    _enemyDamage.reset();
}

bool OccuredEvents::Holds(DialogConditionType type) const {
    return _moments.contains(type) || _lasting.contains(type);
}

bool OccuredEvents::HasStatusChangedTo(HeroStatType type, int value) const {
    // Looks the entry up so that a status with no change is told apart from one that changed to 0.
    const auto change = _statusValues.find(type);
    return change != _statusValues.end() && change->second == value;
}

bool OccuredEvents::HasObjectReached(const std::string& systemName, int state) const {
    return _interaction && _interaction->name == systemName && _interaction->value == state;
}

bool OccuredEvents::HasEnemyHitHarderThan(const std::string& enemyId, int damage) const {
    // Strictly greater: for a limit of 10, a hit of 10 does not count and one of 11 does.
    return _enemyDamage && _enemyDamage->name == enemyId && _enemyDamage->value > damage;
}

} // namespace tide
