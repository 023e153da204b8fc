#pragma once

#include "engine/inject/Context.h"
#include "game/data/models/ModelsFwd.h"
#include "game/ui/WinBase.h"

#include <memory>

namespace tide {

class ConstructionUpgradeHeader;
class ConstructionUpgradeView;
class CraftItemsView;
class GameConstruction;
class GameRaft;
class MyButton;
class Template;
class Text;
class WorkBenchView;
struct ItemSelectedArgs;

/// The window of a workstation: its recipes by grade, beside either its queue or its upgrade. The set-up is
/// the `GameConstruction`, a recipe that it makes, or nothing for the raft's first workstation.
class WinWorkbench final : public WinBase {
public:
    Link<Text> nameText{this, "nameText"};
    /// The groups of recipes are laid out in its `itemsContainer`.
    Link<CraftItemsView> recipeList{this, "recipeList"};
    Link<Template> groupTemplate{this, "groupTemplate"};
    Link<Template> dividerTemplate{this, "dividerTemplate"};
    Link<WorkBenchView> workbenchView{this, "workbenchView"};
    Link<ConstructionUpgradeView> upgradeView{this, "upgradeView"};
    Link<ConstructionUpgradeHeader> upgradeHeader{this, "upgradeHeader"};
    /// Leads from the upgrade page back to the recipes, as the storage window's does to its contents.
    Link<MyButton> closeUpgradeViewButton{this, "closeUpgradeViewButton"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

private:
    using Construction = std::shared_ptr<GameConstruction>;

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Construction GetData(const Value& setup) const;
    void RefreshWindow(Construction construction, const models::RecipeModel* recipe);
    void Follow(Construction construction);
    void DrawRecipes();
    void RemoveRecipes();
    void ShowWorkbenchView(const models::RecipeModel* recipe);
    void ShowUpgradeView(bool show);
    [[nodiscard]] bool IsUpgrading() const;

    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    void OnUpgradeStarted();
    void OnUpgradeFinished(const Construction& successor) { RefreshWindow(successor, nullptr); }

    Ref<GameRaft> _gameRaft;
    Construction _construction;
};

/// Binds the workbench window's pools of recipe and ingredient views.
class WorkbenchWindowInstaller final : public Installer {
public:
    Link<Template> craftItemTemplate{this, "craftItemTemplate"};
    Link<Template> recipeItemTemplate{this, "recipeItemTemplate"};
    int craftItemsPoolSize = 3;
    int recipeItemsPoolSize = 3;

    void Install(Container& container) override;
};

} // namespace tide
