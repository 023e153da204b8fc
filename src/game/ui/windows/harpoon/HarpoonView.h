#pragma once

#include "game/core/GameBeh.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

#include <memory>
#include <vector>

namespace tide {

class GameConstruction;
class HarpoonUpgradeButton;
class ILocalizationManager;
class MyButton;
class ObjectId;
class ProductionController;
class Text;

/// Shows what a harpoon can do and what has been fitted to it, and sells the other upgrades.
class HarpoonView final : public GameBeh {
public:
    Link<Text> harpoonDescription{this, "harpoonDescription"};
    Link<Text> damageValue{this, "damageValue"};
    Link<Text> radiusValue{this, "radiusValue"};
    Link<Text> damageAddValue{this, "damageAddValue"};
    Link<Text> radiusAddValue{this, "radiusAddValue"};
    /// What a shot costs.
    Link<RecipeItemBeh> requiredItem{this, "requiredItem"};
    Link<Text> statusText{this, "statusText"};

    /// The picture. Each of its nodes with an `ObjectId` draws the upgrade of that name.
    Link<SceneNode> upgradesViewParent{this, "upgradesViewParent"};
    std::vector<Ref<HarpoonUpgradeButton>> upgradeButtons;
    /// Is put behind the face of the selected button.
    Link<SceneNode> upgradeButtonGlow{this, "upgradeButtonGlow"};

    Link<Text> upgradeName{this, "upgradeName"};
    Link<Text> upgradeDescription{this, "upgradeDescription"};
    Link<SceneNode> priceContent{this, "priceContent"};
    Link<MyButton> upgradeButton{this, "upgradeButton"};
    /// Stands in for the price of an upgrade that has been bought.
    Link<SceneNode> fittedMark{this, "fittedMark"};

    void Refresh(std::shared_ptr<GameConstruction> construction);
    void Refresh();
    void UpgradeWasSelected(const models::HarpoonUpgrade& upgrade);
    void UpgradeClicked();
    [[nodiscard]] bool HaveUpgrade(const models::HarpoonUpgrade& upgrade) const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const models::HarpoonUpgrade* FindUpgrade(const std::string& name) const;
    void SubscribeButtons();
    void SelectFirstButton();
    void ShowCurrentUpgrades();
    void ShowPrice(bool isForSale);
    void PaleUpgradeButtonWhileShort();
    void MoveGlow();

    Ref<RecipeItemBase::Factory> _recipeFactory;
    Ref<ProductionController> _productionController;
    Ref<InventoryController> _inventoryController;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<GameConstruction> _gameConstruction;
    std::shared_ptr<records::ConstructionHarpoon> _constructionHarpoon;
    const models::ItemActionHarpoon* _itemActionHarpoon = nullptr;
    const models::HarpoonUpgrade* _selectedUpgrade = nullptr;
};

} // namespace tide
