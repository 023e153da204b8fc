#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {

class GameProfile;
class GameRaft;
class ILocalizationManager;
class MyButton;
class ResearchFacade;
class SceneName2LootConfigs;
class Text;

/// Says which level a recipe needs.
class LockedByLevelInfo final : public Component {
public:
    Link<Text> levelText{this, "levelText"};
    Link<Text> currentLevelText{this, "currentLevelText"};

    /// Hides instead once the player has the level.
    void ShowIfRequired(const models::RecipeModel* recipe);
    void Hide() { GetNode().SetActive(false); }

private:
    void Construct(Container& container) override;

    Ref<ILocalizationManager> _localizer;
    Ref<GameProfile> _gameProfile;
};

/// Leads to the research that unlocks a recipe, or says where its blueprint can be found. A research whose
/// time has run out is told as finished, waiting at the table, from the moment it ends.
class LockedRecipeInfo final : public Component {
public:
    Link<Text> infoText{this, "infoText"};
    Link<MyButton> researchButton{this, "researchButton"};
    float locationFontSize = 60;

    void Show(const models::RecipeModel* recipe);
    void Hide() { GetNode().SetActive(false); }

    [[nodiscard]] std::string GetInfoText(const models::RecipeModel* recipe) const;
    [[nodiscard]] bool CanResearch(const models::RecipeModel* recipe) const;
    /// The recipe's research has run its time and waits to be claimed at the table.
    [[nodiscard]] bool IsResearchFinished(const models::RecipeModel* recipe) const;
    [[nodiscard]] bool HasResearchTableOnRaft() const;
    [[nodiscard]] std::string GetIslandName(const models::RecipeModel* recipe) const;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OfferResearch(const models::RecipeModel* recipe);
    void OnResearchComplete(const Value& sender, const models::ResearchModel* research);

    const models::RecipeModel* _shownRecipe = nullptr;
    Ref<SceneName2LootConfigs> _sceneName2LootConfigs;
    Ref<ResearchFacade> _research;
    Ref<ILocalizationManager> _localizer;
    Ref<GameRaft> _gameRaft;
};

} // namespace tide
