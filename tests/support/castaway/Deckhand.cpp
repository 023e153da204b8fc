/*
 * Does the handiwork on the raft: walks up to a thing, taps its buttons by name and mostly clears
 * the screen afterwards. Few methods report whether they succeeded; the caller reads the game's
 * state and repeats if need be. `Open` and `StartCraft` leave the window open for the caller's
 * next taps. Building runs from `FindSite`, which names a cell and the first floor missing on the
 * way to it, to `Place`, which crafts the piece and has `MoveTo` bring its preview there.
 */
#include "support/castaway/Deckhand.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/store/StoreItem.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionHelper.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/windows/craft/CraftCategoryButton.h"
#include "game/ui/windows/craft/CraftItemBeh.h"
#include "game/ui/windows/research/BlueprintItemBeh.h"
#include "game/world/containers/ChestSceneObject.h"
#include "platform/backend/BackendLocalization.h"

namespace tide::castaway {

namespace {

// The row of the board kept as a walkway. `FindSite` puts constructions only in the rows on either
// side of it.
constexpr int GANGWAY = 0;
// Lifts the touch point off the floor and onto the body of the construction.
constexpr Vec3 KNEE_HEIGHT{0, 0.4f, 0};

Vec3 ToWorld(Vector2i cell) {
    return ConstructionModelExtension::BoardToWorld(cell);
}

bool IsWithinReach(const FloatingLootBeh& loot) {
    constexpr float EASY_THROW = 5.5f;
    // Judged by where the loot is drifting, since it moves on while the hook flies.
    const Vec3 soon = loot.GetNode().GetPosition() + loot.GetVelocity();
    const std::optional<Vec3> deck = Raft().GetClosestEmptyCellOnRaft(soon, false);
    // Loot about to slip under the floor is left alone.
    const bool isUnderDeck =
        Raft().GetBasementAtPosition(ConstructionModelExtension::WorldToBoard(soon)) != nullptr;
    return loot.IsActive() && !isUnderDeck && deck && GetDistance(*deck, soon) < EASY_THROW;
}

// Tries the nearest first, and goes on to the next if a wanted piece has no point on the screen to
// touch.
std::optional<Vec2> FindLoot(const std::vector<Item>& wanted) {
    std::vector<FloatingLootBeh*> afloat = Scenes::FindComponents<FloatingLootBeh>();
    std::ranges::stable_sort(afloat, {},
                             [](auto* loot) { return GetDistanceTo(loot->GetNode().GetPosition()); });
    for (const FloatingLootBeh* loot : afloat) {
        if (std::ranges::count(wanted, IdOf(*loot->GetItemData()->GetItem())) > 0 && IsWithinReach(*loot)) {
            if (const std::optional<Vec2> point = FindTouchPoint(loot->GetNode().GetPosition())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool IsTaken(Vector2i cell) {
    const auto standsThere = [cell](const GameConstruction& each) {
        const Vec3 offset = glm::abs(each.GetWorldPosition() - ToWorld(cell));
        // Measured alike to both sides: a piece two wide claims whatever lies less than two units
        // to its left or right. Floors do not count as taking a cell.
        const bool covers = offset.x < each.GetModel()->sizeX && offset.z < each.GetModel()->sizeY;
        return covers && !each.IsBase();
    };
    return !Raft().GetConstructions(standsThere).empty();
}

/// The floors between the first raft and a construction at that cell, in an order in which they can be laid.
std::vector<Vector2i> ListFloorsFor(Vector2i cell, Vector2i size) {
    std::vector<Vector2i> floors;
    // For a 1 by 1 piece at {2, 1} this yields {0, 0} and {1, 0}, and the loop below adds {2, 0}
    // and {2, 1}. Each floor thus borders on one before it. Some cells may come twice, which does
    // no harm to a search for the first one missing.
    for (int x = 0; x != cell.x; x += cell.x > 0 ? 1 : -1) {
        floors.push_back({x, GANGWAY});
    }
    for (int x = cell.x; x < cell.x + size.x; ++x) {
        floors.push_back({x, GANGWAY});
        floors.push_back({x, cell.y});
    }
    return floors;
}

} // namespace

void Deckhand::Hook(const std::vector<Item>& wanted) {
    const std::optional<Vec2> point = FindLoot(wanted);
    if (!point) {
        // Lets game time pass; without it a caller that loops until something drifts by would spin
        // on the same moment.
        _hands.Wait(0.5);
        return;
    }
    _hands.Tap(*point);
    // The tap may make him walk before he throws, so this waits for the throw to begin or for him
    // to stand still, and only then for its end.
    _hands.WaitUntil([] { return Monitor().IsHookingInProgress() || !Monitor().IsPlayerMoving(); }, 4);
    _hands.WaitUntil([] { return Monitor().CanInteract(); }, 10);
    _hands.ClearScreen();
}

void Deckhand::Fish() {
    const auto canFish = [] { return Monitor().CanFishing(); };
    if (!canFish()) {
        FaceTheSea();
    }
    if (_hands.WaitUntil(canFish, 4) && _hands.Tap("FishingButtonBeh")) {
        // Ends as well when the cast is over without a bite; the tap on "Catch" then fails and the
        // cast is noted as lost.
        _hands.WaitUntil([] { return FindMiddleAt("Catch") || !Monitor().IsFishingInProgress(); }, 10);
        _hands.Note(_hands.Tap("Catch") ? "lands a catch" : "loses a cast");
    }
    _hands.WaitUntil([] { return Monitor().CanInteract(); }, 5);
    _hands.ClearScreen();
}

void Deckhand::FaceTheSea() {
    int end = 0;
    // Follows the walkway in the direction of growing x to its last floor: with floors at 0, 1 and
    // 2, `end` is 2.
    while (Raft().GetBasementAtPosition({end + 1, GANGWAY})) {
        ++end;
    }
    _hands.WalkTo(ToWorld({end - 1, GANGWAY}), 0.8f);
    // Coming from the cell before, he stops just past the middle of the last one with his face to
    // the water.
    _hands.WalkTo(ToWorld({end, GANGWAY}) + Vec3(0.4f, 0, 0), 0.3f);
}

void Deckhand::DrinkRain() {
    // Above the 45 at which `Bags::Refresh` reaches for a drink, so at 50 he empties a catcher and
    // saves what he carries.
    constexpr int THIRSTY = 62;
    for (const auto& catcher : ListBuilt(RAIN_CATCHER)) {
        const auto hasWater = [&catcher] {
            return Production().GetRainCatcher(*catcher)->GetSlots().Any(
                [](const records::RainCatcherSlot& slot) {
                    return slot.GetItemSlot().GetItemInSlot().GetCount() > 0;
                });
        };
        if (GetStatus(HeroStatType::Water) < THIRSTY && hasWater()) {
            Touch(*catcher);
            // Waits for the water to be gone, so that the next catcher is judged by the new
            // thirst.
            _hands.WaitUntil(std::not_fn(hasWater), 4);
            _hands.ClearScreen();
        }
    }
}

bool Deckhand::IsSharkBiting() {
    return !FindNodesWith("AttackRaftCondition").empty();
}

void Deckhand::StrikeShark() {
    constexpr float ANYWHERE = 100;
    if (const EnemyLogic* shark = FindEnemy(ANYWHERE)) {
        _hands.WalkTo(shark->GetNode().GetPosition(), 1.5f);
    }
    _hands.Wait(0.2);
    if (const std::optional<Vec2> button = FindMiddleAt("WeaponButtonBeh")) {
        // Strikes until the shark lets go, for 5 seconds at most; `KeepHouse` calls again if it
        // still bites.
        _hands.Hold(*button, std::not_fn(IsSharkBiting), 5);
    }
    _hands.ClearScreen();
}

void Deckhand::ButcherShark() {
    constexpr int MOST_STROKES = 60;
    const Ref<ChestSceneObject> body = Scenes::FindComponent<ChestSceneObject>();
    // With fewer than three empty slots the body waits. `KeepHouse` stows later in the same round,
    // so the next one can find room.
    if (!body || !body->IsActive() || !body->HasItems() || Inventory().GetEmptySlotsCount() < 3) {
        return;
    }
    _hands.Note("butchers the shark");
    _hands.WalkTo(body->GetNode().GetPosition(), 1.5f);
    // `body` is tested each time because the object may vanish once it is emptied. The cap ends
    // the loop if the buttons bring nothing.
    for (int strokes = 0; strokes < MOST_STROKES && body && body->HasItems(); ++strokes) {
        if (_hands.Tap("TakeAllButton") || _hands.Tap("SearchButton")) {
            _hands.Wait(2);
        } else {
            // Neither button shows, so he edges closer.
            _hands.StepToward(body->GetNode().GetPosition(), 0.15);
        }
    }
    _hands.ClearScreen();
}

void Deckhand::ClimbAboard() {
    if (Monitor().IsPlayerInWater()) {
        _hands.Note("climbs aboard");
        _hands.WalkTo(ToWorld({0, GANGWAY}), 0.8f);
    }
}

// Window, category, entry: each tap needs the one before. A failure leaves open whatever was
// opened, so callers clear the screen in either case.
bool Deckhand::SelectRecipe(const models::RecipeModel& recipe) {
    return _hands.Tap("CraftButton") && _hands.TapEntry<CraftCategoryButton>(recipe.category.Get()) &&
           _hands.TapEntry<CraftItemBeh>(&recipe);
}

void Deckhand::CraftByHand(const models::RecipeModel& recipe) {
    if (SelectRecipe(recipe)) {
        _hands.Tap("Row/Craft");
    }
    _hands.ClearScreen();
}

void Deckhand::StartCraft(const GameConstruction& station, const models::RecipeModel& recipe) {
    if (Open(station) && _hands.TapEntry<CraftItemBeh>(&recipe)) {
        // The window stays open, because `Castaway::MakeAtStation` taps the same button for
        // further batches.
        _hands.Tap("Column/Craft");
    }
}

void Deckhand::Collect(const GameConstruction& station) {
    if (Open(station)) {
        _hands.Tap("Take");
    }
    _hands.ClearScreen();
}

void Deckhand::StartUpgrade(const GameConstruction& station) {
    _hands.Note("upgrades " + station.GetModel()->assetName);
    if (Open(station) && _hands.Tap("OpenUpgrade") && _hands.Tap("Row/Upgrade")) {
        // Nothing tells the caller if a tap failed; `Castaway::Upgrade` looks at the start time
        // instead.
        _hands.TapText(BackendLocalization::Get("UPGRADE_START"));
    }
    _hands.ClearScreen();
}

void Deckhand::FinishUpgrade(const GameConstruction& station) {
    if (Open(station)) {
        _hands.Tap("Row/Upgrade");
    }
    _hands.ClearScreen();
}

void Deckhand::StartResearch(const models::RecipeModel& recipe) {
    if (SelectRecipe(recipe) && _hands.Tap("Research")) {
        _hands.Tap("Start");
    }
    _hands.ClearScreen();
}

void Deckhand::ClaimResearch() {
    _hands.Tap("ResearchButton");
    _hands.ClearScreen();
}

Deckhand::Site Deckhand::FindSite(Item construction) {
    const Vector2i size{ConstructionOf(construction).sizeX, ConstructionOf(construction).sizeY};
    // From the middle outward, so the raft stays compact and few floors are needed.
    for (const int x : {0, 1, -1, 2, -2, 3, -3, 4, -4}) {
        for (const int y : {GANGWAY + 1, GANGWAY - 1}) {
            const std::vector<Vector2i> floors = ListFloorsFor({x, y}, size);
            const auto isBlocked = [](Vector2i cell) {
                if (cell.y == GANGWAY) {
                    // On the walkway, something standing there blocks the way only where no floor
                    // is laid yet.
                    return IsTaken(cell) && !Raft().GetBasementAtPosition(cell);
                }
                // A floor one row further out, at y = 2 for a cell at y = 1, makes this cell the
                // passage to it, which must stay open.
                const bool leadsFurther = Raft().GetBasementAtPosition({cell.x, 2 * cell.y}) != nullptr;
                return IsTaken(cell) || leadsFurther;
            };
            const auto missing = std::ranges::find_if(
                floors, [](Vector2i cell) { return !Raft().GetBasementAtPosition(cell); });
            const bool isLaid = missing == floors.end();
            // With all floors laid there is nothing left for another FLOOR to fill, so the search
            // goes on; any other construction takes the site.
            if (std::ranges::none_of(floors, isBlocked) && !(isLaid && construction == FLOOR)) {
                return {{x, y}, isLaid ? std::nullopt : std::optional(*missing)};
            }
        }
    }
    throw Stuck("The raft has no room for " + ModelOf(construction).assetName);
}

void Deckhand::Place(Item construction, Vector2i cell) {
    // He stands one cell nearer the middle, off the spot to be built on: at 2 for x = 3, at -1 for
    // x = -2, and at 1 for x = 0.
    _hands.WalkTo(ToWorld({cell.x + (cell.x > 0 ? -1 : 1), GANGWAY}), 0.8f);
    _hands.ClearScreen();
    if (SelectRecipe(*FindRecipe(construction)) && _hands.Tap("Row/Craft") && IsOpen("Craft")) {
        _hands.Tap("Frame/Close"); // A speech bubble took the close that was meant for the window.
    }
    // Accepted only once the preview stands on the very cell; otherwise nothing is built and
    // `Castaway::Build` takes another turn.
    if (const auto preview = ConstructionHelper::GetCurrentConstruction();
        preview && MoveTo(*preview, cell)) {
        _hands.Tap("Accept");
    }
    _hands.ClearScreen();
}

// Taps first and drags only if that fails. For a piece two wide meant for {3, 1} the finger aims
// at {4, 1}, while success is still judged by {3, 1}.
bool Deckhand::MoveTo(const GameConstruction& preview, Vector2i cell) {
    // A wide construction follows the finger by its last cell.
    const Vec3 aim = ToWorld(cell + Vector2i{preview.GetModel()->sizeX - 1, 0});
    _hands.ReadHints();
    // A cell at the screen's edge takes the piece to its neighbour within, and the view slides over: the
    // next tap finds the cell further in.
    constexpr int MOST_TAPS = 3;
    for (int tap = 0; tap < MOST_TAPS && preview.GetPosition() != cell; ++tap) {
        if (const std::optional<Vec2> point = FindTouchPoint(aim)) {
            _hands.Tap(*point);
            _hands.Wait(0.5);
        }
    }
    // Held at the screen's edge, the piece brings the view along until it stands on the cell.
    constexpr double HOLD_SECONDS = 3;
    if (preview.GetPosition() != cell) {
        _hands.DragAndHold(
            ToScreen(preview.GetWorldPosition() + KNEE_HEIGHT), ToScreen(aim),
            [&] { return preview.GetPosition() == cell; }, HOLD_SECONDS);
    }
    return preview.GetPosition() == cell;
}

void Deckhand::Repair(const GameConstruction& construction) {
    Approach(construction.GetWorldPosition());
    _hands.Tap("BuildButton");
    // Floors and the things that stand on them are listed under different tabs.
    _hands.Tap(construction.IsBase() ? "RaftTab" : "InventoryTab");
    _hands.Tap(ToScreen(construction.GetWorldPosition()));
    _hands.Tap("Repair");
    _hands.Tap("Accept");
    _hands.ClearScreen();
}

bool Deckhand::Open(const GameConstruction& construction) {
    // Which window opens depends on the construction, so any of the three will do.
    const auto isOpen = [] { return IsOpen("Workbench") || IsOpen("Storage") || IsOpen("SteamEngine"); };
    Touch(construction);
    return _hands.WaitUntil(isOpen, 4);
}

void Deckhand::Approach(Vec3 place) {
    constexpr double CAMERA_SETTLES_SECONDS = 0.3;
    _hands.WalkTo(place, 2.2f);
    // Callers turn a place in the world into a point on the screen right after this, and the point
    // would be off if the view were still moving.
    _hands.Wait(CAMERA_SETTLES_SECONDS);
}

void Deckhand::Touch(const GameConstruction& construction) {
    Approach(construction.GetWorldPosition());
    // A window or hint left open would take the tap meant for the construction.
    _hands.ClearScreen();
    _hands.Tap(ToScreen(construction.GetWorldPosition() + KNEE_HEIGHT));
}

} // namespace tide::castaway
