/*
 * Sets, shortens and prices the wait for the current research, and takes entries out of the list
 * of available ones.
 */
#pragma once

#include "game/data/models/items/Ingredient.h"
#include "game/data/records/Production.h"

namespace tide {

/// The timer of the running research.
class ResearchesExtension {
public:
    /// Null ends the running research.
    static void SetCurrentResearch(records::Researches& researches, const models::ResearchModel* research);
    // Has no effect when the research is not in the list.
    static void RemoveAvailableResearch(records::Researches& researches,
                                        const models::ResearchModel* research);

    static ServerSeconds GetTimeLeftForCurrentResearch(const records::Researches& researches);
    // Depends on the moment of the call, since the price follows the time left.
    static models::Ingredient GetSkipForGoldPrice(const records::Researches& researches);
    // Does nothing without a current research.
    static void SpeedUpCurrentResearchForAd(records::Researches& researches);
    static void SkipCurrentResearch(records::Researches& researches);
};

} // namespace tide
