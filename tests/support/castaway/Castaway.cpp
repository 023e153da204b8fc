/*
 * Turns a demand for items into play. `Obtain` picks the first unmet need and `WorkToward` chooses
 * a way to it; crafting and building call `Obtain` again for their ingredients, so a demand
 * unrolls down to hooking, fishing and mining. `KeepHouse` runs between the steps, and through
 * `StockUp` it may itself call `Obtain`, where `_isStockingUp` ends the circle. Progress is read
 * from the game each time and not remembered, so a tap that failed or goods since used up are made
 * good in a later round.
 */
#include "support/castaway/Castaway.h"

#include "game/data/GameProfile.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/windows/items/slots/ItemSlotBeh.h"
#include "platform/backend/Backend.h"

namespace tide::castaway {

namespace {

constexpr int ENERGY_FOR_A_TRIP = 60;
constexpr int FEW_SLOTS = 3;

/// What he hooks whenever he has fewer.
const Needs STAPLES{{PLANK, 30},  {PALM_LEAF, 16}, {PLASTIC, 12}, {SCRAP, 14}, {COAL, 10},
                    {COCONUT, 8}, {RAINWATER, 8},  {BARREL},      {CRATE}};

struct Deposit {
    Item item;
    const char* island;
    const char* resource;
};
// `WorkToward` looks here before it considers a recipe, so a listed item is mined even if it could
// be crafted.
constexpr std::array DEPOSITS{
    Deposit{STONE, "ShellBeach", "Rock"},
    Deposit{IRON_ORE, "WreckCove", "IronVein"},
    Deposit{COPPER_ORE, "GullRock", "CopperVein"},
    Deposit{COAL, "GullRock", "CoalSeam"},
};

bool IsLacking(const Need& need) {
    return CountOwned(need.item) < need.count;
}

// Works on its own copy; the caller's needs keep their counts.
Needs Multiply(Needs needs, int factor) {
    for (Need& need : needs) {
        need.count *= factor;
    }
    return needs;
}

int CountMeals() {
    return CountCarried(GRILLED_FISH) + CountCarried(STEAK) + CountCarried(BEANS) + CountCarried(BISCUIT);
}

// Throws at once instead of waiting for the level to come.
void RequireLevel(int level, const models::ItemModel& goal) {
    if (Profile().GetPlayerInfo().GetLevel() < level) {
        throw Stuck("The story has not brought him to the level for " + goal.assetName);
    }
}

} // namespace

// Getting things

void Castaway::Obtain(const Needs& needs) {
    // Searches from the first need again after every step, because getting one thing can use up
    // another. If crafting the second need eats planks that the first one asks for, the planks are
    // fetched again before the loop ends.
    for (auto lacking = needs.begin(); (lacking = std::ranges::find_if(needs, IsLacking)) != needs.end();) {
        KeepHouse();
        WorkToward(*lacking);
    }
}

// Takes one step, which need not cover the need; `Obtain` calls again until it does. What has
// neither a deposit nor a recipe is awaited from the sea.
void Castaway::WorkToward(Need need) {
    const models::RecipeModel* recipe = FindRecipe(need.item);
    hands.Note("needs " + ModelOf(need.item).assetName);
    if (need.item == RAW_FISH) {
        Obtain({{FISHING_ROD}, {ENERGY, 5}});
        _deck.Fish();
    } else if (need.item == ENERGY) {
        hands.Wait(2);
    } else if (std::ranges::count(DEPOSITS, need.item, &Deposit::item) > 0) {
        Mine(need);
    } else if (recipe) {
        const int missing = need.count - CountOwned(need.item);
        // Rounds up to whole batches: with 7 missing and 4 to a batch, (7 + 3) / 4 gives 2.
        Make(*recipe, (missing + recipe->amount - 1) / recipe->amount);
    } else {
        Beachcomb(need.item);
    }
}

void Castaway::Make(const models::RecipeModel& recipe, int batches) {
    Research(recipe);
    if (recipe.construction) {
        MakeAtStation(recipe, batches);
        return;
    }
    // By hand he makes a single batch whatever `batches` says, and `Obtain` returns for the rest.
    Obtain(ToNeeds(recipe.ingredients));
    _deck.CraftByHand(recipe);
}

void Castaway::MakeAtStation(const models::RecipeModel& recipe, int batches) {
    // A recipe may name a higher grade of station. Only the first grade is built, and the loop
    // below raises it to the level asked for.
    const Item kind = IdOf(*GetFirstGrade(recipe.construction.Get()));
    Build(kind);
    while (FindBuilt(kind)->GetModel()->level < recipe.construction->level) {
        Upgrade(kind);
    }
    // Gathered only now, since building and upgrading the station may spend the same materials.
    Obtain(Multiply(ToNeeds(recipe.ingredients), batches));

    const auto station = FindBuilt(kind);
    _deck.StartCraft(*station, recipe);
    // `StartCraft` has queued the first batch, so three batches take two more taps. A full queue
    // ends the loop early.
    for (int queued = 1; queued < batches && Production().CanAddNewCraftToConstruction(*station, &recipe);
         ++queued) {
        hands.Tap("Column/Craft");
    }
    hands.ClearScreen();
    // From seconds to minutes on the clock: two batches of 90 seconds are due in 3 minutes. The
    // time limit ends the wait even if the station still counts as working.
    const double doneAt = Hands::GetMinutesOnClock() + recipe.duration * batches / 60.0;
    LiveUntil(
        [&] { return !Production().IsWorkstationWorking(*station) || Hands::GetMinutesOnClock() > doneAt; });
    _deck.Collect(*station);
}

void Castaway::Research(const models::RecipeModel& recipe) {
    RequireLevel(recipe.requiredLevel, *recipe.item.Get());
    // If the research did not start, the wait below ends at once and the loop tries again.
    while (!recipe.available && !Production().IsRecipeAvailable(&recipe)) {
        hands.Note("researches " + recipe.item->assetName);
        // `Build` researches what it builds, so the table's own recipe has to be available from
        // the start, or the two would call each other without end.
        Build(RESEARCH_TABLE);
        _deck.StartResearch(recipe);
        LiveUntil([] { return !Production().IsAnyResearchInProgress() || Production().CanClaimResearch(); });
        _deck.ClaimResearch();
    }
}

void Castaway::Mine(Need need) {
    const Deposit& deposit = *std::ranges::find(DEPOSITS, need.item, &Deposit::item);
    Visit(deposit.island, [&](Explorer& ashore) { ashore.Gather(deposit.resource, need); });
}

void Castaway::Beachcomb(std::optional<Item> wanted) {
    constexpr int ENERGY_TO_SPARE = 70;
    std::vector<Item> targets;
    for (const Need& staple : STAPLES) {
        const bool isProvision = staple.item == COCONUT || staple.item == RAINWATER;
        // Drink and coconuts are hooked at any energy above zero; other staples only above 70,
        // which leaves enough for a trip.
        if (IsLacking(staple) && (isProvision || CountOwned(ENERGY) > ENERGY_TO_SPARE)) {
            targets.push_back(staple.item);
        }
    }
    if (wanted) {
        targets.insert(targets.end(), {*wanted, BARREL});
    }
    // Without energy the list is empty, and `Hook` merely lets half a second pass.
    _deck.Hook(CountOwned(ENERGY) > 0 ? targets : std::vector<Item>{});
}

void Castaway::Wield(Item weapon) {
    Obtain({{weapon}});
    _bags.Wield(weapon);
}

// Building

void Castaway::Build(Item construction, int count) {
    while (std::ssize(ListBuilt(construction)) < count) {
        KeepHouse();
        Research(*FindRecipe(construction));
        // What the piece costs first, so that a floor laid for it does not lie bare at the edge, for the
        // sharks, while he gathers it.
        Obtain(ToNeeds(FindRecipe(construction)->ingredients));
        // Chosen after the gathering, during which the raft may have changed.
        const Deckhand::Site site = Deckhand::FindSite(construction);
        // One piece per round: a site that lacks two floors gets them in two rounds and the
        // construction in the third.
        const Item next = site.missingFloor ? FLOOR : construction;
        Obtain(ToNeeds(FindRecipe(next)->ingredients));
        hands.Note("places " + ModelOf(next).assetName);
        _deck.Place(next, site.missingFloor.value_or(site.cell));
    }
}

void Castaway::Upgrade(Item construction) {
    const auto before = FindBuilt(construction);
    const auto& upgrade = before->GetModel()->upgrade;
    RequireLevel(upgrade.levelRequired, *before->GetModel());
    // A start time above zero is the proof that the upgrade began; until then the price is
    // gathered and the taps are repeated.
    while (before->GetUpgradeStartTime() <= 0) {
        Obtain(ToNeeds(upgrade.price));
        KeepHouse();
        _deck.StartUpgrade(*before);
    }
    LiveUntil([&] {
        return std::cmp_greater(Backend::GetServerTime(), before->GetUpgradeStartTime() + upgrade.duration);
    });
    _deck.FinishUpgrade(*before);
}

void Castaway::AssembleEngine() {
    const Needs parts = ToNeeds(ConstructionOf(BROKEN_ENGINE).upgrade.price);
    Obtain(parts);
    // The engine is done when the game has given the construction the other model, so the models
    // are compared by address.
    while (FindBuilt(BROKEN_ENGINE)->GetModel() != &ConstructionOf(ENGINE)) {
        KeepHouse();
        // After `KeepHouse`, never before it: that may stow the parts in a box, and they must be
        // on him to be dragged.
        Fetch(parts);
        FitEngineParts(parts);
    }
}

void Castaway::FitEngineParts(const Needs& parts) {
    hands.Note("assembles the engine");
    _deck.Open(*FindBuilt(BROKEN_ENGINE));
    // Socket `Part0` takes the first item of the price, `Part1` the second, and so on. A part or
    // socket not found is skipped, and `AssembleEngine` tries again.
    for (std::size_t place = 0; place < parts.size(); ++place) {
        const std::optional<Vec2> socket = FindMiddleAt("Part" + std::to_string(place));
        const ItemSlotBeh* slot = Bags::FindCarried(parts[place].item);
        if (socket && slot) {
            hands.Drag(FindMiddle(slot->GetNode()).value(), *socket);
        }
    }
    hands.Tap("Assemble");

    hands.ClearScreen();
}

void Castaway::LoadFuel(int amount) {
    while (CountOwned(FUEL) < amount) {
        // One coal for each fuel still missing: for 20 with 12 loaded, 8.
        const Needs coal{{COAL, amount - CountOwned(FUEL)}};
        Obtain(coal);
        KeepHouse();
        Fetch(coal);
        _deck.Open(*FindBuilt(ENGINE));
        hands.Tap("Load");
        hands.ClearScreen();
    }
}

// Travelling

void Castaway::Visit(const std::string& island, const std::function<void(Explorer&)>& errand) {
    Pack();
    hands.Note("lands on " + island);
    _explorer.Land(island);
    errand(_explorer);
    _explorer.ReturnToRaft();
    KeepHouse();
}

void Castaway::Sail(const std::string& sea, int fuel) {
    // Fuel comes before energy, because getting coal may cost energy that the voyage needs.
    LoadFuel(fuel);
    Obtain({{ENERGY, ENERGY_FOR_A_TRIP}});
    _explorer.Sail(sea);
}

void Castaway::Pack() {

    constexpr int FIT = 70;
    Obtain({{PICKAXE}, {SPEAR}, {GRILLED_FISH, 2}, {ENERGY, ENERGY_FOR_A_TRIP}});
    LiveUntil([] { return GetStatus(HeroStatType::Health) > FIT && GetStatus(HeroStatType::Water) > 40; });
    // Last, so that materials gathered on the way here stay at home and the bag has room for the
    // finds.
    Stow();
}

// The boxes

void Castaway::Stow() {
    _bags.DiscardJunk();
    for (const auto& box : ListBuilt(BOX)) {
        if (_deck.Open(*box)) {
            _bags.StowMaterials();
        }

        hands.ClearScreen();
    }
}

void Castaway::Fetch(const Needs& needs) {
    // Owning more than he carries means that the rest lies in a box.
    const auto isStowed = [](const Need& need) { return CountCarried(need.item) < CountOwned(need.item); };
    for (const auto& box : ListBuilt(BOX)) {
        // Asked again before each box, so no further one is opened once he carries everything.
        if (std::ranges::any_of(needs, isStowed) && _deck.Open(*box)) {
            std::ranges::for_each(needs, [this](const Need& need) { _bags.TakeOut(need.item); });
        }
        hands.ClearScreen();
    }
}

// Staying alive

void Castaway::LiveUntil(const Hands::Condition& goal) {
    // The house is kept before each look at the goal, so even a goal already reached costs one
    // round.
    for (KeepHouse(); !goal(); KeepHouse()) {
        Beachcomb();
    }
}

void Castaway::FinishQuest(int id) {
    hands.Note("awaits quest " + std::to_string(id));
    // The claiming itself happens in `ClaimRewards`, which `KeepHouse` calls.
    LiveUntil([id] { return IsQuestClaimed(id); });
}

// The shark comes first, as it bites on while he does other things. Stowing comes before the
// rewards so that they find room, and `StockUp` comes last because it can set off a whole round of
// gathering.
void Castaway::KeepHouse() {
    hands.ClearScreen();
    while (Deckhand::IsSharkBiting()) {
        hands.Note("fends off the shark");
        _deck.StrikeShark();
    }
    _deck.ButcherShark();
    _deck.ClimbAboard();
    _deck.DrinkRain();
    _bags.Refresh();
    if (Inventory().GetEmptySlotsCount() < FEW_SLOTS) {
        Stow();
    }
    ClaimRewards();
    RepairRaft();
    StockUp();
}

void Castaway::ClaimRewards() {
    if (QuestsManager::GetInstance()->AnyQuestToClaim() && hands.Tap("QuestsButton")) {
        hands.TapText("Claim");
        hands.Wait(1.5);
        hands.ClearScreen();
    }
}

void Castaway::RepairRaft() {
    const auto isWorn = [](const GameConstruction& each) {
        // With a full durability of 100, a piece at 49 is worn and one at 50 is not.
        return each.GetDurability() < each.GetModel()->durability / 2 && Production().CanRepair(each);
    };
    for (const auto& construction : Raft().GetConstructions(isWorn)) {
        hands.Note("repairs " + construction->GetModel()->assetName);
        _deck.Repair(*construction);
    }
}

void Castaway::StockUp() {
    constexpr int MEALS_AT_A_TIME = 4;
    // `Obtain` keeps house at each step and so lands here again; the inner call finds the flag set
    // and returns.
    if (std::exchange(_isStockingUp, true)) {
        return;
    }
    Obtain({{SPEAR}});
    if (const auto grill = FindBuilt(GRILL);
        grill && CountMeals() == 0 && !Production().IsWorkstationWorking(*grill)) {
        // Meat goes before fish: 6 raw pieces make 4 steaks now, 2 make 2, and with none he goes
        // for four grilled fish.
        const int meat = std::min(CountOwned(RAW_MEAT), MEALS_AT_A_TIME);
        Obtain({meat > 0 ? Need{STEAK, meat} : Need{GRILLED_FISH, MEALS_AT_A_TIME}});
    }
    _isStockingUp = false;
}

} // namespace tide::castaway
