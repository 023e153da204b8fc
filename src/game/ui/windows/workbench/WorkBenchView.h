/*
 * Declares the view that shows one selected recipe or the storage pages of a station. The owner
 * calls SetConstruction first, then passes selections to ItemSelected, which hands the
 * construction on to the craft panel; Show and Hide act on the whole view.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>

namespace tide {

class GameConstruction;
class ItemDescriptionView;
class LockedRecipeInfo;
class MyButton;
class ProductionController;
class WorkbenchCraftProcessView;
class WorkstationStorageView;
struct ItemSelectedArgs;

/// The right-hand side of the workbench window: the selected recipe with the queue, or the storage pages.
class WorkBenchView final : public Component {
public:
    Link<MyButton> shopButton{this, "shopButton"};
    /// Holds the description, the locked panel and the queue.
    Link<SceneNode> workbenchContainer{this, "workbenchContainer"};
    Link<ItemDescriptionView> description{this, "description"};
    Link<LockedRecipeInfo> lockedRecipeInfo{this, "lockedRecipeInfo"};
    Link<WorkbenchCraftProcessView> craftProcessView{this, "craftProcessView"};
    Link<WorkstationStorageView> storageView{this, "storageView"};

    // Only stores the station: what is on screen changes with the next recipe passed to
    // ItemSelected.
    void SetConstruction(std::shared_ptr<GameConstruction> construction) {
        _construction = std::move(construction);
    }
    void Show() { GetNode().SetActive(true); }
    void Hide();
    void ItemSelected(const ItemSelectedArgs& args);

private:
    void Construct(Container& container) override;

    // The two Enter methods each undo the other, so the container and the storage pages are not
    // left visible together.
    void EnterWorkstationState();
    void EnterStorageState(const std::shared_ptr<records::Workstation>& workstation);
    void Describe(const ItemSelectedArgs& args);
    void ShowRecipe(const models::RecipeModel& recipe);
    void OpenShop();

    Ref<ProductionController> _production;
    std::shared_ptr<GameConstruction> _construction;
    // Not owned, and null until the first recipe is shown. The model must outlive its use by the
    // shop button.
    const models::ItemModel* _product = nullptr;
};

} // namespace tide
