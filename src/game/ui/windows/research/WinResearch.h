#pragma once

#include "engine/inject/Context.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/research/BlueprintItemBeh.h"

#include <vector>

namespace tide {

class GameRaft;
class ItemDescriptionView;
class ResearchProgressView;
class Text;
struct ItemSelectedArgs;

/// The blueprints that are still to be researched. Its set-up is the recipe to select, or anything else for
/// the first.
class WinResearch final : public WinBase {
public:
    Link<SceneNode> itemContainer{this, "itemContainer"};
    Link<ResearchProgressView> progressView{this, "progressView"};
    Link<Text> researchItemType{this, "researchItemType"};
    /// Stands in the description's place while no blueprint is selected.
    Link<SceneNode> nothingSelected{this, "nothingSelected"};
    /// In it, what to do with the list, or once every blueprint is researched and the list is empty, that
    /// nothing is left.
    Link<SceneNode> pickHint{this, "pickHint"};
    Link<SceneNode> allResearched{this, "allResearched"};
    /// The selected blueprint's kind and description, hidden while none is selected.
    Link<SceneNode> selectedDetails{this, "selectedDetails"};
    Link<ItemDescriptionView> description{this, "description"};

    [[nodiscard]] bool HasResearchTableOnRaft() const;
    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

private:
    using Recipe = const models::RecipeModel*;
    using Entries = std::vector<BlueprintItemBeh*>;

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override;

    void ShowNothingSelected(bool isNothing);
    void Refresh(Recipe recipe);
    void ShowBlueprints();
    BlueprintItemBeh& CreateEntry(const models::ResearchModel* research);
    Entries Sort();
    static void SelectItem(const Entries& items, Recipe recipe);
    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    void ItemSelected(BlueprintItemBeh& entry);
    void ShowResearch(BlueprintItemBeh& entry);
    void ShowDefaultDescription();
    void OnClaimResearch(const models::ResearchModel* research);

    Ref<BlueprintItemBeh::Factory> _researchItemBehFactory;
    Ref<ILocalizationManager> _localizer;
    Ref<ResearchFacade> _research;
    Ref<GameRaft> _gameRaft;
};

/// Binds the pool of the research window's entries.
class ResearchWindowInstaller final : public Installer {
public:
    Link<Template> entryTemplate{this, "entryTemplate"};
    int poolSize = 5;

    void Install(Container& container) override;
};

} // namespace tide
