/*
 * Passes research commands and questions to the production controller and returns its answers
 * unchanged. On top of that it runs a wait that ends when the controller reports no research time
 * left, and then announces a research that can be claimed. The wait begins in Initialize for a
 * research already under way, or after a successful start. Progress, icon and recipe links are
 * worked out afresh on each call, so no research state is kept here.
 */
#include "game/raft/production/ResearchFacade.h"

#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/production/ProductionController.h"

#include <algorithm>

namespace tide {

ResearchFacade::ResearchFacade(ProductionController& controller, const std::vector<Research>& researches,
                               std::shared_ptr<UpdateProcessHelper> update)
    : _controller(controller), _models(researches), _update(std::move(update)) {
    // Hooked once here, so every later Start of the wait ends in the same handler.
    _update->OnStop.Add({this, &ResearchFacade::OnTimeUp});
}

void ResearchFacade::Initialize() {
    // A research whose time is already up also goes through the wait, since the end of the wait is
    // what announces it.
    if (IsAnyResearchInProgress()) {
        StartUpdate();
    }
}

void ResearchFacade::StartUpdate() {
    // The update callback is empty because only the stop condition matters. That condition is the
    // controller's test, which looks at the time left alone, so OnTimeUp must check again that a
    // research exists.
    _update->Start({this, [] {}}, ProcessFlag::UI, {&_controller, &ProductionController::CanClaimResearch});
}

/// The wait also ends when the research is cancelled, which is nothing to announce.
void ResearchFacade::OnTimeUp() {
    if (CanClaimResearch()) {
        ResearchComplete.Invoke(this, GetCurrentResearch());
    }
}

ProductionStatus ResearchFacade::StartResearch(Research research) {
    const ProductionStatus status = _controller.StartResearch(research);
    // Any other status leaves the wait as it was.
    if (status == ProductionStatus::Started) {
        StartUpdate();
    }
    return status;
}

ProductionStatus ResearchFacade::ClaimCurrentResearch() {
    return _controller.ClaimCurrentResearch();
}

ProductionStatus ResearchFacade::SkipCurrentResearchForGold() {
    return _controller.SkipCurrentResearchForGold();
}

void ResearchFacade::SpeedUpCurrentResearchForAd() {
    _controller.SpeedUpCurrentResearchForAd();
}

int ResearchFacade::GetSkipCurrentResearchForGoldPrice() const {
    return _controller.GetSkipCurrentResearchForGoldPrice().count;
}

bool ResearchFacade::HaveAvailableResearches() const {
    return std::ranges::any_of(_models, [this](Research research) { return IsResearchAvailable(research); });
}

bool ResearchFacade::IsResearchAvailable(Research research) const {
    return _controller.IsResearchAvailable(research);
}

bool ResearchFacade::IsRecipeAvailable(Recipe recipe) const {
    return _controller.IsRecipeAvailable(recipe);
}

const models::ResearchModel* ResearchFacade::GetLinkedResearchModel(Recipe recipe) const {
    // If several researches name the same recipe, the first in model order is taken.
    const auto found =
        std::ranges::find(_models, recipe, [](Research research) { return research->recipe.Get(); });
    return found == _models.end() ? nullptr : *found;
}

bool ResearchFacade::IsLinkedResearchModelVisible(Recipe recipe) const {
    const Research linked = GetLinkedResearchModel(recipe);
    // An available recipe counts as visible even when no research is linked to it.
    return IsRecipeAvailable(recipe) || (linked && linked->visible);
}

const models::ResearchModel* ResearchFacade::GetCurrentResearch() const {
    return _controller.GetCurrentResearch();
}

bool ResearchFacade::IsResearchingNow(Research research) const {
    // A finished research that still waits to be claimed is no longer being researched.
    return research && research == GetCurrentResearch() && !CanClaimResearch();
}

bool ResearchFacade::CanClaimResearch() const {
    return IsAnyResearchInProgress() && _controller.CanClaimResearch();
}

bool ResearchFacade::CanClaim(Research research) const {
    // Null matches a missing current research, but CanClaimResearch is then false.
    return research == GetCurrentResearch() && CanClaimResearch();
}

float ResearchFacade::GetProgress() const {
    const auto secondsLeft = static_cast<float>(GetTimeLeft());
    if (!IsAnyResearchInProgress() || secondsLeft == 0) {
        return secondsLeft;
    }
    // With 25 of 100 seconds left this gives 0.25. A zero duration gives 1 rather than dividing by
    // zero.
    return GetDuration() == 0 ? 1 : secondsLeft / static_cast<float>(GetDuration());
}

std::string ResearchFacade::GetIconName() const {
    const Research research = GetCurrentResearch();
    return research && research->recipe && research->recipe->item ? research->recipe->item->iconName : "";
}

ServerSeconds ResearchFacade::GetTimeLeft() const {
    return _controller.GetTimeLeftForCurrentResearch();
}

int ResearchFacade::GetDuration() const {
    return IsAnyResearchInProgress() ? GetCurrentResearch()->duration : 0;
}

} // namespace tide
