/*
 * Times the running research against server time and prices the rest of its wait. The current
 * research is one record that is overwritten, holding a model and the time at which it is
 * complete; speeding up and skipping just move that time. The list of available researches is
 * separate, and setting or skipping the current one does not touch it.
 */
#include "game/data/rules/production/ResearchesExtension.h"

#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "platform/backend/Backend.h"

namespace tide {

using records::Research;
using records::Researches;

void ResearchesExtension::SetCurrentResearch(Researches& researches, const models::ResearchModel* research) {
    Research& current = researches.GetCurrent();
    current.SetModel(research);
    // With null the time becomes now, so nothing is left to wait for.
    current.SetCompleteTime(SecondsAfter(Backend::GetServerTime(), research ? research->duration : 0));
}

void ResearchesExtension::RemoveAvailableResearch(Researches& researches,
                                                  const models::ResearchModel* research) {
    auto& available = researches.GetAvailable();
    if (auto entry =
            available.Find([research](const Research& found) { return found.GetModel() == research; })) {
        available.Remove(entry);
    }
}

ServerSeconds ResearchesExtension::GetTimeLeftForCurrentResearch(const Researches& researches) {
    return SecondsBetween(Backend::GetServerTime(), researches.GetCurrent().GetCompleteTime());
}

models::Ingredient ResearchesExtension::GetSkipForGoldPrice(const Researches& researches) {
    return ProductionConfigExtension::GetGoldPriceForTimeAcceleration(
        ProductionConfigExtension::GetSelected(), Saturated(GetTimeLeftForCurrentResearch(researches)));
}

void ResearchesExtension::SpeedUpCurrentResearchForAd(Researches& researches) {
    Research& current = researches.GetCurrent();
    if (current.GetModel()) {
        const auto skipped =
            static_cast<ServerSeconds>(std::max(0, ProductionConfigExtension::GetSelected().speedUpAd));
        // The cut is capped at the complete time itself, so the result stops at zero: 1000 less
        // 300 gives 700, and 200 less 300 gives 0.
        current.SetCompleteTime(current.GetCompleteTime() - std::min(skipped, current.GetCompleteTime()));
    }
}

void ResearchesExtension::SkipCurrentResearch(Researches& researches) {
    // The model stays set, so the research remains the current one until SetCurrentResearch
    // replaces it.
    researches.GetCurrent().SetCompleteTime(Backend::GetServerTime());
}

} // namespace tide
