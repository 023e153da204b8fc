/*
 * Explains why a recipe cannot be made yet, with one panel for the player's level and one for a
 * recipe still locked. The level panel compares levels at each call and shows or hides itself. The
 * other panel chooses its text and sets up the button that opens the research window. It remembers
 * the recipe shown, so that a research completed while the panel is enabled redraws it.
 */
#include "game/ui/windows/craft/LockedRecipePanels.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/sea/loot/SceneName2LootConfigs.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"

#include <algorithm>

namespace tide {

void LockedByLevelInfo::ShowIfRequired(const models::RecipeModel* recipe) {
    const int level = _gameProfile->GetPlayerInfo().GetLevel();
    levelText->SetText(FormatText("{0}: {1}", _localizer->GetText("UI/LEVEL"), recipe->requiredLevel));
    currentLevelText->SetText(FormatText("{0}: {1}", _localizer->GetText("UI/CURRENT_LEVEL"), level));
    // Reaching the required level is enough: at level 4 of 5 the panel shows, at 5 of 5 it hides,
    // though its texts are written either way.
    GetNode().SetActive(level < recipe->requiredLevel);
}

void LockedByLevelInfo::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
    _gameProfile = container.Resolve<GameProfile>();
}

void LockedRecipeInfo::Show(const models::RecipeModel* recipe) {
    // Lets OnResearchComplete tell this recipe's research from the others.
    _shownRecipe = recipe;
    infoText->SetText(GetInfoText(recipe));
    OfferResearch(recipe);
    GetNode().SetActive(true);
}

std::string LockedRecipeInfo::GetInfoText(const models::RecipeModel* recipe) const {
    // Asked before CanResearch, so a research waiting to be claimed is told as finished even if it
    // would also count as available. The island is named only when neither holds.
    if (IsResearchFinished(recipe)) {
        return _localizer->GetText("RESEARCH_FINISHED");
    }
    if (CanResearch(recipe)) {
        return _localizer->GetText("RESEARCH_REQUIRED");
    }
    return FormatText("{0}\n<size={1}>{2}</size>", _localizer->GetText("LOCKED_RECIPE"), locationFontSize,
                      GetIslandName(recipe));
}

bool LockedRecipeInfo::CanResearch(const models::RecipeModel* recipe) const {
    // Looks through all researches, not just the linked one; a single visible and available one
    // for this recipe is enough.
    return std::ranges::any_of(_research->GetModels(), [&](const models::ResearchModel* research) {
        return research->recipe.Get() == recipe && research->visible &&
               _research->IsResearchAvailable(research);
    });
}

bool LockedRecipeInfo::IsResearchFinished(const models::RecipeModel* recipe) const {
    const models::ResearchModel* research = _research->GetLinkedResearchModel(recipe);
    return research && _research->CanClaim(research);
}

bool LockedRecipeInfo::HasResearchTableOnRaft() const {
    return _gameRaft->GetConstructionsCountBySpecialType(ItemSpecialType::ResearchStation) > 0;
}

std::string LockedRecipeInfo::GetIslandName(const models::RecipeModel* recipe) const {
    const std::string name = _sceneName2LootConfigs->GetIslandName(recipe);
    // An empty name means that no island was found for the recipe.
    return name.empty() ? _localizer->GetText("UNKNOWN") : name;
}

void LockedRecipeInfo::Construct(Container& container) {
    _sceneName2LootConfigs = container.Resolve<SceneName2LootConfigs>();
    _research = container.Resolve<ResearchFacade>();
    _localizer = container.Resolve<ILocalizationManager>();
    _gameRaft = container.Resolve<GameRaft>();
}

void LockedRecipeInfo::OnEnable() {
    _research->SubscribeOnComplete({this, &LockedRecipeInfo::OnResearchComplete});
}

void LockedRecipeInfo::OnDisable() {
    _research->UnSubscribeOnComplete({this, &LockedRecipeInfo::OnResearchComplete});
}

void LockedRecipeInfo::OnResearchComplete(const Value&, const models::ResearchModel* research) {
    if (_shownRecipe && research && research->recipe.Get() == _shownRecipe) {
        Show(_shownRecipe);
    }
}

void LockedRecipeInfo::OfferResearch(const models::RecipeModel* recipe) {
    // Shown and usable are separate questions: a research that is available without a table on the
    // raft gives a visible button that cannot be pressed.
    researchButton->GetNode().SetActive(CanResearch(recipe));
    researchButton->SetInteractable(HasResearchTableOnRaft());
    // Show runs for one recipe after another, and without this a tap would also open the research
    // of those shown earlier.
    researchButton->onClick.Clear();
    researchButton->onClick.Add(
        {this, [recipe] { GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Research, recipe); }});
}

} // namespace tide
