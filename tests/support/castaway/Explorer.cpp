/*
 * Moves the castaway between islands and seas by the chart, and works, loots and fights on foot.
 * Travel goes through ChooseOnMap, which brings up a marker's offer and taps it; the caller then
 * checks that the trip took place. Jobs ashore go through Work, which repeats Approach and
 * Interact until the job's own condition holds. Both rest on Reach, which walks in tries and stops
 * to fight whatever comes near. A job that gets nowhere ends in a thrown Stuck, and progress is
 * read from the running game, since the class keeps no state of its own.
 */
#include "support/castaway/Explorer.h"

#include "game/data/GameProfile.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/world/containers/ChestSceneObject.h"

#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/travel/LeaveIslandArea.h"
#include "game/world/triggers/SceneEntranceSceneObject.h"

namespace tide::castaway {

namespace {

// One limit for three loops: rounds on the chart, steps into an entrance and tries to reach a
// place.
constexpr int MOST_TRIES = 12;
constexpr float THREAT_DISTANCE = 3;
constexpr Vec2 SCREEN_MIDDLE{640, 360};

Vec3 PlaceOf(const Component& thing) {
    return thing.GetNode().GetPosition();
}

// Distances are taken from the hero, so there must be one whenever something matches. Null if
// nothing does.
template <class T> T* FindNearest(const std::function<bool(const T&)>& matches) {
    std::vector<T*> found = Scenes::FindComponents<T>();
    std::erase_if(found, [&](const T* each) { return !matches(*each); });
    const auto distance = [](const T* each) { return GetDistanceTo(PlaceOf(*each)); };
    return found.empty() ? nullptr : std::ranges::min(found, {}, distance);
}

// Where several objects share the name, the nearest is meant. The reference is good only while
// that object stays in the scene.
template <class T> T& FindNamed(const std::string& name) {
    T* object = FindNearest<T>([&](const T& each) { return each.systemName == name; });
    return object ? *object : throw Stuck("There is no " + name + " here");
}

bool IsThreatened() {
    return FindEnemy(THREAT_DISTANCE) != nullptr;
}

/// The middle of the control at that path as it shows, where a tap reaches it. A place on the chart that has
/// given way, as under the title or at the frame, is not there to a player, though it keeps its place.
std::optional<Vec2> FindShownControl(std::string_view pathSuffix) {
    const std::vector<SceneNode*> nodes = FindNodesAt(pathSuffix);
    for (const UiItem& item : ListUi()) {
        if (item.isButton && std::ranges::find(nodes, item.node.Get()) != nodes.end()) {
            return item.rect.GetCenter();
        }
    }
    return std::nullopt;
}

} // namespace

// Each round does one thing toward the offer: tap the marker if it shows, or else drag the chart
// toward it. The button is looked for before each round, so an offer that is already there is
// taken at once.
void Explorer::ChooseOnMap(const std::string& marker, const std::string& button) {
    for (int tries = 0; tries < MOST_TRIES && !FindShownControl(button); ++tries) {
        // A shark that bites the deck from under him may close the chart: he opens it again.
        if (!IsOpen("WorldMap")) {
            _hands.Tap("MapButton");
            _hands.Wait(2);
            _hands.Tap("ZoomOut");
        }
        const std::vector<SceneNode*> found = FindNodesAt(marker);
        if (const std::optional<Vec2> place = FindShownControl(marker)) {
            _hands.Tap(*place);
        } else if (!found.empty()) {
            // Out of sight, he drags the chart its way until it shows.
            const Vec2 way = glm::normalize(FlipY(Vec2(found.front()->GetPosition())) - SCREEN_MIDDLE);
            // The finger moves away from the marker to pull it in. A marker at (1240, 360) gives
            // the way (1, 0), so the drag runs from (640, 360) to (390, 360) and the chart follows
            // it to the left.
            _hands.Drag(SCREEN_MIDDLE, SCREEN_MIDDLE - way * 250.f);
        }
        _hands.Wait(1);
    }
    // The loop also ends when the tries run out, so the button has to be looked up once more.
    const std::optional<Vec2> offer = FindShownControl(button);
    if (!offer) {
        throw Stuck("The map does not offer " + button);
    }
    _hands.Tap(*offer);
}

void Explorer::Land(const std::string& island) {
    ChooseOnMap(island + "/Picture", island + "/Land");
    if (!_hands.WaitUntil(IsAshore, 10)) {
        throw Stuck("He cannot land on " + island);
    }
    _hands.AwaitHero();
}

void Explorer::ReturnToRaft() {
    Reach(PlaceOf(*Scenes::FindComponent<LeaveIslandArea>()), 1);
    _hands.Tap("LeaveIslandButton");
    _hands.TapText("To the raft");
    if (!_hands.WaitUntil(std::not_fn(IsAshore), 10)) {
        throw Stuck("He cannot leave the island");
    }
    _hands.AwaitHero();
}

// Success is judged by the profile's location, which must have changed by the time the last tap's
// pause is over. Choosing the sea where he already is therefore counts as a failure.
void Explorer::Sail(const std::string& sea) {
    const models::LocationConfig* before = Profile().GetCurrentLocation();
    ChooseOnMap(sea + "/Mooring/Buoy", sea + "/Sail");
    if (Profile().GetCurrentLocation() == before) {
        throw Stuck("He cannot sail to " + sea);
    }
    // AwaitHero is content with whatever hero it finds, so this pause comes first to give the
    // change of scene time to begin.
    _hands.Wait(3);
    _hands.AwaitHero();
}

// The entrance belongs to the scene that he leaves, so its reference turning null is the sign that
// he got through. Its position is copied beforehand, because it cannot be asked for afterwards.
void Explorer::PassEntrance() {
    const Ref<SceneEntranceSceneObject> entrance = Scenes::FindComponent<SceneEntranceSceneObject>();
    const Vec3 mouth = PlaceOf(*entrance);
    // The way out's ring takes him before he is near the mouth, and the hero is gone while the scene changes.
    Reach(mouth, 2, [&] { return !entrance || !HasHero(); });
    // Walking ends two units short of the mouth; these steps go straight on without a path, for 12
    // times 0.3 = 3.6 seconds at the most.
    for (int tries = 0; tries < MOST_TRIES && entrance && HasHero(); ++tries) {
        _hands.StepToward(mouth, 0.3);
    }
    if (!_hands.WaitUntil([&] { return !entrance; }, 5)) {
        throw Stuck("The entrance leads nowhere");
    }
    _hands.AwaitHero();
}

void Explorer::Operate(const std::string& name) {
    const auto& object = FindNamed<SceneObjectBeh>(name);
    const SceneObjectState before = object.GetState();
    // A thing with no state to change, such as a note, is done once its popup opens.
    Work(object, [&] { return object.GetState() != before || IsOpen("MessengerPopup"); });
}

void Explorer::Search(const std::string& name) {
    _bags.DiscardJunk();
    const auto& chest = FindNamed<ChestSceneObject>(name);
    // Both are asked for: a chest that is empty but not yet marked as searched still has to be
    // worked.
    Work(chest, [&] { return !chest.HasItems() && chest.IsSearched(); });
}

// The nearest resource is chosen anew in each round. The tool is part of the test, so a tool that
// is used up ends both the work on this resource and the search for another.
void Explorer::Gather(const std::string& kind, Need need) {
    const auto canBeWorked = [&](const ResourcesSceneObject& each) {
        return each.systemName == kind && each.CanCollect() &&
               Inventory().GetMiningItem(each.itemTypeRequired);
    };
    while (const auto* resource = FindNearest<ResourcesSceneObject>(canBeWorked)) {
        // Counted between resources and with the raft's boxes: for a need of 10, 4 in a box and 6
        // carried are enough. The last resource may bring more than was needed.
        if (CountOwned(need.item) >= need.count) {
            return;
        }
        Work(*resource, [&] { return !canBeWorked(*resource); });
    }
}

// The condition is tested before the limit, so a job that is already done costs no tap, and one
// finished by the thirtieth round does not throw. He approaches again in each round, as a fight
// may have drawn him away.
void Explorer::Work(const SceneObjectBeh& object, const Hands::Condition& isDone) {
    constexpr int MOST_TAPS = 30;
    for (int taps = 0; !isDone(); ++taps) {
        if (taps == MOST_TAPS) {
            throw Stuck("Nothing comes of " + object.systemName);
        }
        if (Inventory().GetEmptySlotsCount() < 2) {
            _bags.DiscardJunk();
        }
        _hands.Note("works at " + object.systemName);
        Approach(object);
        Interact(isDone);
    }
    _hands.ClearScreen();
}

// One round of work: search, or use the general button if there is no loot window yet, and then
// take what is offered. The wait after a search also ends at a threat, so that the next Approach
// can fight.
void Explorer::Interact(const Hands::Condition& isDone) {
    if (_hands.Tap("SearchButton")) {
        _hands.WaitUntil([&] { return isDone() || IsShown("TakeAllButton") || IsThreatened(); }, 5);
    } else if (!IsShown("TakeAllButton")) {
        _hands.Tap("InteractionButtonBeh");
        _hands.WaitUntil([&] { return isDone() || Monitor().CanInteract(); }, 3);
    }
    _hands.Wait(0.4);
    _hands.Tap("TakeAllButton");
}

void Explorer::Approach(const SceneObjectBeh& object) {
    constexpr float ARMS_LENGTH = 1.2f;
    // He may stop at twice an arm's length, 2.4, if the game already offers an interaction;
    // otherwise he goes on to 1.2.
    Reach(PlaceOf(object), ARMS_LENGTH, [&] {
        return GetDistanceTo(PlaceOf(object)) < 2 * ARMS_LENGTH && Monitor().IsInteractionObjectNear();
    });
    _hands.StepToward(PlaceOf(object), 0.1);
    _hands.Wait(0.2);
}

// Each try clears the screen, beats every enemy within three units and then walks, until he
// arrives or is threatened again. A threat thus costs one of the tries.
void Explorer::Reach(Vec3 place, float nearEnough, const Hands::Condition& isThere) {
    // The caller's condition comes first: in PassEntrance the hero may be gone, and then his
    // distance must not be asked for.
    const auto hasArrived = [&] { return (isThere && isThere()) || GetDistanceTo(place) <= nearEnough; };
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        _hands.ClearScreen();
        while (EnemyLogic* enemy = FindEnemy(THREAT_DISTANCE)) {
            Fight(*enemy);
            PickUpSpoils();
        }
        _bags.Refresh();
        _hands.WalkTo(place, nearEnough, [&] { return hasArrived() || IsThreatened(); });
        if (hasArrived()) {
            return;
        }
        // A short push straight ahead, so that the next path starts from a slightly different
        // spot.
        _hands.StepToward(place, 0.1);
    }
    throw Stuck("He finds no way to " + std::to_string(place.x) + ", " + std::to_string(place.z));
}

// There is no limit on the bouts: the loop ends when the enemy is dead or gone, or when a wait
// throws Stuck. The Ref is there because the enemy may vanish in the middle of a bout.
void Explorer::Fight(EnemyLogic& target) {
    const Ref<EnemyLogic> enemy = &target;
    const auto isBeaten = [&] { return !enemy || !enemy->IsAlive(); };
    const auto canStrike = [] { return IsShown("WeaponButtonBeh"); };
    while (!isBeaten()) {
        _hands.Note("fights " + enemy->GetObjectName() + " at " + std::to_string(enemy->GetCurrentHP()));
        _hands.WalkTo(PlaceOf(*enemy), 1, canStrike);
        if (const std::optional<Vec2> button = FindMiddleAt("WeaponButtonBeh")) {
            // The button is held for two seconds at the most, so that a long fight still gets its
            // pauses to clear the screen and refresh the bags.
            _hands.Hold(*button, isBeaten, 2);
        }
        _hands.Wait(0.1);
        _hands.ClearScreen();
        _bags.Refresh();
    }
}

// Loot is optional: after three tries, or at a new threat, he leaves the rest without throwing.
// Reach calls this between fights and deals with that threat itself.
void Explorer::PickUpSpoils() {
    constexpr float NEARBY = 6;
    _hands.Wait(1);
    const Ref<ChestSceneObject> carcass = FindNearest<ChestSceneObject>([](const ChestSceneObject& each) {
        return each.GetNode().GetName() == "Remains" && GetDistanceTo(PlaceOf(each)) < NEARBY;
    });
    const auto isEmptied = [&] { return !carcass || !carcass->IsActive() || !carcass->HasItems(); };
    for (int tries = 0; tries < 3 && !isEmptied() && !IsThreatened(); ++tries) {
        _hands.WalkTo(PlaceOf(*carcass), 1);
        _hands.StepToward(PlaceOf(*carcass), 0.1);
        _hands.Wait(0.2);
        Interact(isEmptied);
        _hands.ClearScreen();
    }
}

// He goes to within 4 units of the lair and looks for an enemy within 8, farther than the 3 at
// which Reach starts a fight. If none shows up in three seconds he returns quietly, so the caller
// has to check the outcome.
void Explorer::Slay(const std::string& creature) {
    constexpr float LAIR_RADIUS = 8;
    Reach(PlaceOf(FindNamed<SceneObjectBeh>(creature)), LAIR_RADIUS / 2);
    _hands.WaitUntil([] { return FindEnemy(LAIR_RADIUS) != nullptr; }, 3);
    if (EnemyLogic* enemy = FindEnemy(LAIR_RADIUS)) {
        Fight(*enemy);
        PickUpSpoils();
    }
}

} // namespace tide::castaway
