#pragma once

#include "support/castaway/Hands.h"
#include "support/castaway/Senses.h"

namespace tide::castaway {

/// The single jobs on the raft. Each expects its materials to be there, tries once, and leaves the screen
/// clear; whoever asks looks at the result.
///
/// The raft is laid out as a gangway along the row y = 0, with the furniture on both sides of it.
class Deckhand {
public:
    explicit Deckhand(Hands& hands) : _hands(hands) {}

    /// Throws the hook at the nearest of these things that drifts within reach, or watches the sea a moment.
    void Hook(const std::vector<Item>& wanted);
    void Fish();
    void DrinkRain();
    [[nodiscard]] static bool IsSharkBiting();
    void StrikeShark();
    /// Swims out to a dead shark, if there is one, and takes what it has.
    void ButcherShark();
    void ClimbAboard();

    void CraftByHand(const models::RecipeModel& recipe);
    void StartCraft(const GameConstruction& station, const models::RecipeModel& recipe);
    void Collect(const GameConstruction& station);
    void StartUpgrade(const GameConstruction& station);
    void FinishUpgrade(const GameConstruction& station);
    void StartResearch(const models::RecipeModel& recipe);
    void ClaimResearch();

    /// Where the construction should go, and which of the floors that it needs is still missing.
    struct Site {
        Vector2i cell;
        std::optional<Vector2i> missingFloor;
    };
    [[nodiscard]] static Site FindSite(Item construction);
    void Place(Item construction, Vector2i cell);
    void Repair(const GameConstruction& construction);

    /// Walks up to it and taps it. Its window stays open.
    bool Open(const GameConstruction& construction);

private:
    bool SelectRecipe(const models::RecipeModel& recipe);
    bool MoveTo(const GameConstruction& preview, Vector2i cell);
    void FaceTheSea();
    void Approach(Vec3 place);
    void Touch(const GameConstruction& construction);

    Hands& _hands;
};

} // namespace tide::castaway
