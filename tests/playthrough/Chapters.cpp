/*
 * Plays through the quest line in chapters, each of which builds, gathers, sails or explores and
 * finishes at least one quest. The chapters set up nothing for themselves, so they go on from the
 * raft, goods and quests that the ones before them left. The table at the end gives them in that
 * order, and GetChapters() hands it out.
 */
#include "playthrough/Chapters.h"

#include "support/castaway/Castaway.h"

namespace tide::castaway {

namespace {

// These are the numbers that FinishQuest() is given. They do not run in sequence, with 2283
// standing between 8008 and 8010, so each is written out.
enum Quest {
    ROOM_TO_PACE = 8002,
    NOT_A_DROP = 8003,
    CATCH_OF_THE_DAY = 8004,
    HIGHER_LEARNING = 8006,
    BAGGAGE = 8007,
    TABLE_MANNERS = 8008,
    A_VERY_LARGE_KETTLE = 2283,
    UNDER_LOCK_AND_KEY = 8010,

    DOWN_IN_THE_DARK = 8012,
    FULL_STEAM = 8013,
    FOLLOW_THAT_CAPTAIN = 8014,
    THE_WAY_HOME = 8015,
};

void FindFoodAndWater(Castaway& he) {
    he.Obtain({{PLANK, 10}});
    he.Build(FLOOR, 6);
    he.FinishQuest(ROOM_TO_PACE);
    he.Build(RAIN_CATCHER);
    he.FinishQuest(NOT_A_DROP);
    he.Build(GRILL);
    he.Obtain({{GRILLED_FISH, 2}});
    he.FinishQuest(CATCH_OF_THE_DAY);
}

void FurnishTheRaft(Castaway& he) {
    he.Build(BOX);
    he.Build(WORKBENCH);
    he.Build(RESEARCH_TABLE);
    he.FinishQuest(HIGHER_LEARNING);
    he.Obtain({{LEAF_PACK}});
    he.FinishQuest(BAGGAGE);
    he.Build(RAIN_CATCHER, 2);
    he.Build(BOX, 2);
    he.FinishQuest(TABLE_MANNERS);
}

void FindTheBoiler(Castaway& he) {
    he.Visit("ShellBeach", [&](Explorer& ashore) {
        ashore.Operate("note_shell_beach");
        // The restart falls in the middle of the visit, with the note read and the chest not yet
        // searched, so the remaining steps must work from there.
        he.hands.Restart();
        ashore.Search("chest_engineer");
        ashore.Gather("Rock", {STONE, 12});
        ashore.Gather("IronVein", {IRON_ORE, 8});
    });
    he.FinishQuest(A_VERY_LARGE_KETTLE);
    // Finishing the quest does not mean that the engine is already there, so the chapter lives on
    // until one is found on the raft.
    he.LiveUntil([] { return FindBuilt(BROKEN_ENGINE) != nullptr; });
}

void FindThePiston(Castaway& he) {
    he.Visit("WreckCove", [](Explorer& ashore) {
        ashore.Operate("note_wreck_cove");
        ashore.Search("chest_purser");
        // The door is operated after the purser's chest and before the chest in the hold.
        ashore.Operate("door_hold");
        ashore.Search("chest_hold");
        ashore.Gather("IronVein", {IRON_ORE, 8});
    });
    he.FinishQuest(UNDER_LOCK_AND_KEY);
}

void FindThePropeller(Castaway& he) {
    he.Visit("GullRock", [&](Explorer& ashore) {
        ashore.Operate("note_gull_rock");
        ashore.Operate("lighthouse_lamp");
        // Rewards are claimed while still ashore, between the lamp and the cave.
        he.ClaimRewards();
        // The first passage leads into the cave and the second, after its chest, leads out again
        // to the copper.
        ashore.PassEntrance();
        ashore.Operate("note_gull_cave");
        he.hands.Restart();
        ashore.Search("chest_cave");
        ashore.PassEntrance();
        ashore.Gather("CopperVein", {COPPER_ORE, 4});
    });
    he.FinishQuest(DOWN_IN_THE_DARK);
}

void RaiseSteam(Castaway& he) {
    he.AssembleEngine();
    he.LoadFuel(5);
    he.FinishQuest(FULL_STEAM);
}

void FollowTheCaptain(Castaway& he) {
    // The hat is obtained before the voyage, as the coat is in BeatOldWreckback().
    he.Obtain({{PALM_HAT}});
    he.Sail("ScorchSea", 5);
    he.Visit("CinderKey", [](Explorer& ashore) {
        ashore.Operate("note_cinder_key");
        ashore.Search("chest_captain");
    });
    he.FinishQuest(FOLLOW_THAT_CAPTAIN);
}

void BeatOldWreckback(Castaway& he) {
    he.Obtain({{FUR_COAT}});
    // Club and bandages are made ready before sailing, because the visit goes straight from the
    // note through the gate to the fight.
    he.Wield(TOOTH_CLUB);
    he.Obtain({{BANDAGE, 4}});
    he.Sail("FrostSea", 8);
    he.Visit("LastLight", [](Explorer& ashore) {
        ashore.Operate("note_last_light");
        ashore.Operate("gate_lair");
        ashore.Slay("Wreckback");
    });
    he.FinishQuest(THE_WAY_HOME);
}

// The order is part of the data: a chapter moved ahead of one it builds on would start without
// what that one leaves behind.
constexpr std::array CHAPTERS{
    Chapter{"food-and-water", 2, 20, FindFoodAndWater},
    Chapter{"furniture", 2, 30, FurnishTheRaft},
    Chapter{"boiler", 3, 20, FindTheBoiler},
    Chapter{"piston", 3, 20, FindThePiston},
    Chapter{"propeller", 3, 20, FindThePropeller},
    Chapter{"steam", 4, 30, RaiseSteam},
    Chapter{"captain", 4, 20, FollowTheCaptain},
    Chapter{"wreckback", 4, 30, BeatOldWreckback},
};

} // namespace

// The span points at a constant that lives as long as the program, so callers may keep it.
std::span<const Chapter> GetChapters() {
    return CHAPTERS;
}

} // namespace tide::castaway
