/*
 * Plays short, purposeful sequences through the driver, choosing at random which to run and at
 * what. An errand usually picks a target in the scene, walks to it in short timed key presses,
 * then taps controls found by the end of their path. The game runs on during the driver's waits,
 * so targets and the hero are checked again after them. A missing target or control does not fail
 * an errand: walking to null does nothing, and `TapAny` returns false so that dependent taps are
 * skipped.
 */
#include "drive/driver/monkey/Errands.h"

#include "drive/driver/Driver.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/windows/engine/WinSteamEngine.h"
#include "game/world/objects/SceneObjectBeh.h"
#include "game/world/travel/LeaveIslandArea.h"
#include "game/world/triggers/SceneEntranceSceneObject.h"

#include <array>

namespace tide {

namespace {

constexpr int HOLDING_FINGER = 10;
constexpr double MOMENT_SECONDS = 0.4;
constexpr float LONGEST_WORK_SECONDS = 5;
constexpr float LONGEST_FIGHT_SECONDS = 20;
constexpr double STEP_SECONDS = 0.15;
constexpr int MOST_STEPS = 50;
// A step that changes the way to the goal by less than this counts as blocked.
constexpr float LEAST_STRIDE = 0.1f;
constexpr float ARMS_LENGTH = 1.2f;
constexpr float STEERING_THRESHOLD = 0.38f; ///< The sine of half the angle between two of the eight ways.
constexpr float NEAR_SHARE_OF_HEIGHT = 0.15f;
constexpr float TRAVEL_CHANCE = 0.3f; ///< So that a stay lasts some minutes.
constexpr float RUN_UP = 3;
/// Longer than a passage waits before it carries anyone.
constexpr double WALK_ON_SECONDS = 6;

// The hero is dereferenced unchecked, so one must exist when this is called.
Vec3 GetWayTo(const SceneNode& goal) {
    return Flattened(goal.GetPosition() - FindHero()->GetPosition());
}

/// Floors and railings are most of a large raft, and the hero has nothing to do at them.
bool IsFurniture(const GameConstructionBeh& construction) {
    const auto& built = construction.GetGameConstruction();
    return built && !built->IsBase() && !built->IsAFence();
}

bool IsEngine(const GameConstructionBeh& construction) {
    const auto& built = construction.GetGameConstruction();
    return built && built->GetModel()->bexelId == WinSteamEngine::STEAM_ENGINE_ID;
}

} // namespace

void Errands::RunOne() {
    // An entry listed more than once is likelier to be picked: hooking loot fills three of the ten
    // places.
    static constexpr std::array AT_SEA{
        &Errands::HookLoot, &Errands::HookLoot,        &Errands::HookLoot,        &Errands::Fish,
        &Errands::Build,    &Errands::UseConstruction, &Errands::UseConstruction, &Errands::Fight,
        &Errands::Refuel,   &Errands::Embark};
    static constexpr std::array ASHORE{&Errands::UseIslandObject, &Errands::UseIslandObject,
                                       &Errands::UseIslandObject, &Errands::Fight, &Errands::LeaveIsland};
    (this->*(_driver.GetScene() == "Raft" ? PickFrom(AT_SEA, _random) : PickFrom(ASHORE, _random)))();
}

template <class T> SceneNode* Errands::PickNodeWith(bool (*isWanted)(const T&)) {
    std::vector<T*> all = Scenes::FindComponents<T>();
    std::erase_if(all, [isWanted](const T* component) { return !isWanted(*component); });
    // The hero is needed for the distances below, so without one nothing is picked.
    if (all.empty() || !FindHero()) {
        return nullptr;
    }
    SceneNode& first = PickFrom(all, _random)->GetNode();
    // Both picks draw from the full list and may be the same, so a single candidate is enough. The
    // nearer is favoured, yet the farthest can still come up when both picks fall on it.
    SceneNode& second = PickFrom(all, _random)->GetNode();
    return glm::length(GetWayTo(first)) <= glm::length(GetWayTo(second)) ? &first : &second;
}

void Errands::HookLoot() {
    const SceneNode* loot = PickNodeWith<FloatingLootBeh>();
    if (const auto middle = loot ? FindMiddle(*loot) : std::nullopt) {
        _driver.Tap(*middle);
        _driver.Wait(_random.Range(0.0f, LONGEST_WORK_SECONDS));
    }
}

void Errands::Fish() {
    WalkToTheEdge();
    if (TapAny("FishingButtonBeh")) {
        // The wait lasts 10 seconds at most and often less, so it may end before the catch is
        // offered. The tap after it then finds nothing, and the line is left out.
        std::ignore = _driver.WaitUntil([] { return FindMiddleAt("Catch").has_value(); },
                                        _random.Range(0.0f, 2 * LONGEST_WORK_SECONDS));
        TapAny("Catch");
    }
}

void Errands::WalkToTheEdge() {
    const float heading = glm::radians(_random.Range(0.0f, 360.0f));
    // The heading stays fixed for up to 50 steps of 0.15 seconds, about 7.5 in all. If the rod can
    // already be cast, no step is taken.
    for (int step = 0; step < MOST_STEPS && IsAtLarge() && !CanCastRod() && !IsSwimming(); ++step) {
        Step({std::sin(heading), 0, std::cos(heading)});
    }
}

void Errands::Build() {
    // The tab is tapped only if the build button was, as `||` stops at the first failure.
    if (!TapAny("BuildButton") || !TapAny(_random.Range(0, 2) == 0 ? "RaftTab" : "InventoryTab")) {
        return;
    }
    if (TapAny("ConstructionEntry") && _random.Range(0, 2) == 0) {
        if (const SceneNode* neighbour = PickNodeWith<GameConstructionBeh>()) {
            TapNear(*neighbour);
        }
    }
    // Tapped even if no entry was chosen or moved, so a piece may also be accepted where the game
    // first put it.
    TapAny("Accept");
}

void Errands::UseConstruction() {
    WalkTo(PickNodeWith<GameConstructionBeh>(IsFurniture), ARMS_LENGTH);
    TapAny("InteractionButtonBeh");
}

void Errands::Refuel() {
    WalkTo(PickNodeWith<GameConstructionBeh>(IsEngine), ARMS_LENGTH);
    if (TapAny("InteractionButtonBeh")) {
        TapAny("Load");
    }
}

void Errands::Embark() {
    if (_random.NextFloat() > TRAVEL_CHANCE) {
        return;
    }
    // When the random island's button is not in reach, the map is tried instead.
    if (_random.Range(0, 3) == 0 && TapAny("RandomIslandButton")) {
        TapAny("Travel");
    } else if (TapAny("MapButton")) {
        UseMap();
    }
}

void Errands::UseMap() {
    const Vec2 middle = Screen::GetSize() / 2.0f;
    // The offset is scaled by half the screen on each axis, so the drag ends on the screen. On
    // 1920 by 1080, an offset of (0.5, -0.5) leads from (960, 540) to (1440, 270).
    _driver.Drag(middle, middle + _random.InsideUnitCircle() * middle);
    _driver.Wait(MOMENT_SECONDS);
    if (_random.Range(0, 2) == 0 && TapAny("Buoy")) {
        TapAny("Sail");
    } else if (TapAny("Picture")) {
        TapAny("Land");
    }
}

/// Half the time a strike by a tap comes first, and the hold begins a moment later, while its cooldown runs.
/// Now and then the finger stays as long as a whole fight, through a kill and on to the next enemy.
void Errands::Fight() {
    WalkTo(PickNodeWith<EnemyLogic>(), ARMS_LENGTH);
    if (_random.Range(0, 2) == 0) {
        TapAny("WeaponButtonBeh");
    }
    const float longest = _random.Range(0, 3) == 0 ? LONGEST_FIGHT_SECONDS : LONGEST_WORK_SECONDS;
    // The weapon is held even if no enemy was found or reached.
    Hold("WeaponButtonBeh", _random.Range(0.0f, longest));
}

void Errands::UseIslandObject() {
    SceneNode* object = PickNodeWith<SceneObjectBeh>();
    // An entrance is not used by a button but by walking through it, so it leaves before the tap
    // below.
    if (object && object->GetComponent<SceneEntranceSceneObject>()) {
        WalkOnThrough(object);
        return;
    }
    WalkTo(object, ARMS_LENGTH);
    if (TapAny("InteractionButtonBeh")) {
        _driver.Wait(_random.Range(0.0f, LONGEST_WORK_SECONDS));
    }
}

void Errands::LeaveIsland() {
    if (_random.NextFloat() < TRAVEL_CHANCE) {
        WalkTo(PickNodeWith<LeaveIslandArea>(), ARMS_LENGTH);
        TapAny("LeaveIslandButton");
    }
}

void Errands::WalkOnThrough(Ref<SceneNode> passage) {
    WalkTo(passage, RUN_UP);
    if (passage && FindHero() && IsAtLarge()) {
        // The direction is taken anew from where `WalkTo` stopped, then kept for the whole walk,
        // so the hero does not turn back once past the passage.
        Walk(passage->GetPosition() - FindHero()->GetPosition(), WALK_ON_SECONDS);
    }
}

bool Errands::TapAny(std::string_view pathSuffix) {
    const std::vector<UiItem> controls = PickControls(_random, 1, pathSuffix);
    if (controls.empty()) {
        return false;
    }
    _driver.Tap(controls.front().rect.GetCenter());
    // Gives the game time to open what the tap leads to, which the next `TapAny` of an errand
    // looks for.
    _driver.Wait(MOMENT_SECONDS);
    return true;
}

void Errands::Hold(std::string_view pathSuffix, double seconds) {
    if (const auto middle = FindMiddleAt(pathSuffix)) {
        _driver.Down(HOLDING_FINGER, *middle);
        _driver.Wait(seconds);
        _driver.Up(HOLDING_FINGER);
    }
}

void Errands::TapNear(const SceneNode& node) {
    if (const auto middle = FindMiddle(node)) {
        // On a screen 1080 high the tap lands up to 162 pixels from the node, in any direction.
        _driver.Tap(*middle + _random.InsideUnitCircle() * NEAR_SHARE_OF_HEIGHT * Screen::GetSize().y);
        _driver.Wait(MOMENT_SECONDS);
    }
}

void Errands::WalkTo(Ref<SceneNode> goal, float distance) {
    for (int step = 0; step < MOST_STEPS && goal && IsAtLarge(); ++step) {
        const Vec3 way = GetWayTo(*goal);
        Step(way);
        // The distance was measured before the step, so one step is taken even by a hero already
        // close enough. The goal and hero are checked again because the step lets the game run.
        if (glm::length(way) < distance || !goal || !FindHero()) {
            return;
        }
        // Compares the way left before and after the step: from 4 to 3.95 is a change of 0.05,
        // under 0.1, so a random step aside follows. A goal that moves off at the hero's own pace
        // looks the same.
        if (glm::distance(GetWayTo(*goal), way) < LEAST_STRIDE) {
            const Vec2 aside = _random.InsideUnitCircle();
            Step({aside.x, 0, aside.y});
        }
    }
}

void Errands::Step(Vec3 direction) {
    Walk(direction, STEP_SECONDS);
}

void Errands::Walk(Vec3 direction, double seconds) {
    const Vec3 unit = Normalized(direction);
    const Key across = unit.x > 0 ? Key::D : Key::A;
    const Key along = unit.z > 0 ? Key::W : Key::S;
    // Each axis counts only if its share is large enough. A direction of (1, 0, 1) gives 0.71 on
    // both and holds D and W, while (3, 0, 1) gives 0.95 and 0.32 and holds D alone.
    _driver.SetKey(across, std::abs(unit.x) > STEERING_THRESHOLD);
    _driver.SetKey(along, std::abs(unit.z) > STEERING_THRESHOLD);
    _driver.Wait(seconds);
    // Both keys are released whether or not they were pressed, so that none stays down into the
    // next step.
    _driver.SetKey(across, false);
    _driver.SetKey(along, false);
}

} // namespace tide
