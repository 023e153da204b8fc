#pragma once

#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

#include <memory>
#include <string>

namespace tide {

class GameConstruction;
class ILocalizationManager;
class Image;
class MyButton;
class ProductionController;
class Text;
class WorkbenchItemsDivider;
class WorkstationCraftedItemSlot;
class WorkstationCraftingPrecessesItemSlot;
class WorkstationUseInventoryButtonsView;

/// Queues one recipe on a workstation, and shows what that workstation is making and has made.
class WorkbenchCraftProcessView final : public Component {
public:
    Link<SceneNode> ingredientsContainer{this, "ingredientsContainer"};
    Link<Text> productionTimeText{this, "productionTimeText"};
    Link<SceneNode> craftButtonRoot{this, "craftButtonRoot"};
    Link<MyButton> craftButton{this, "craftButton"};
    /// The room left in the queue.
    Link<Image> craftPointsGauge{this, "craftPointsGauge"};
    Link<SceneNode> requiredLevelNotice{this, "requiredLevelNotice"};
    Link<Text> requiredLevelText{this, "requiredLevelText"};
    Link<WorkbenchItemsDivider> requiredLevelStars{this, "requiredLevelStars"};
    Link<SceneNode> craftingTip{this, "craftingTip"};
    Link<WorkstationCraftingPrecessesItemSlot> queueSlot{this, "queueSlot"};
    Link<WorkstationCraftedItemSlot> completedSlot{this, "completedSlot"};
    Link<WorkstationUseInventoryButtonsView> buttons{this, "buttons"};

    Event<const std::shared_ptr<records::Workstation>&> InventoryClicked;

    void Show(std::shared_ptr<GameConstruction> construction, const models::RecipeModel& recipe);
    void Hide() { GetNode().SetActive(false); }
    /// The recipe shown, and the station that would make it; null before the first `Show`.
    [[nodiscard]] const models::RecipeModel* GetRecipe() const { return _recipe; }
    [[nodiscard]] const GameConstruction* GetConstruction() const { return _construction.get(); }

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void UpdateCraftButton();
    void ShowRequiredLevel();
    /// In the place of the Craft button, why the station has no room for this craft now.
    void ShowWhyNoRoom(const std::string& reason);
    void UpdateCraftProcessView();
    void Craft();

    Ref<ProductionController> _production;
    Ref<RecipeItemBase::Factory> _ingredientFactory;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<GameConstruction> _construction;
    const models::RecipeModel* _recipe = nullptr;
};

} // namespace tide
