/*
 * Shows a harpoon's damage, radius, charge and upgrades, and sells those not yet bought. `Refresh`
 * with a construction loads its action and its record, wires the buttons and goes on to the plain
 * `Refresh`, which fills in the figures and selects the first upgrade. Every selection passes
 * through `UpgradeWasSelected`, which sets `_selectedUpgrade` for the picture, the price and the
 * glow to read. A purchase takes the price, adds the upgrade to the record and refreshes
 * everything.
 */
#include "game/ui/windows/harpoon/HarpoonView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/harpoon/HarpoonUpgradeButton.h"

namespace tide {

namespace {

// A gain of 5 becomes "+5"; zero or less becomes an empty text, so an upgrade that leaves a value
// alone shows nothing beside it.
std::string DescribeGain(int gain) {
    return gain > 0 ? "+" + std::to_string(gain) : std::string();
}

} // namespace

void HarpoonView::Refresh(std::shared_ptr<GameConstruction> construction) {
    _gameConstruction = std::move(construction);
    // The action and the record are fetched before the buttons are wired and the view drawn:
    // `FindUpgrade` searches the one, `HaveUpgrade` the other.
    _itemActionHarpoon = ItemModelExtension::GetHarpoonAction(_gameConstruction->GetModel());
    _constructionHarpoon = _productionController->GetConstructionHarpoon(*_gameConstruction);
    harpoonDescription->SetText(_gameConstruction->GetModel()->description.GetValue());
    SubscribeButtons();
    Refresh();
}

void HarpoonView::Refresh() {
    damageValue->SetText(std::to_string(_gameConstruction->GetHarpoonDamage(*_productionController)));
    radiusValue->SetText(std::to_string(_gameConstruction->GetHarpoonRadius(*_productionController)));
    // `IsActive` is asked only after `SetData`, so that the status speaks of this harpoon's shot
    // price.
    requiredItem->SetData(_itemActionHarpoon->attackPrice);
    statusText->SetText(_localizer->GetText(requiredItem->IsActive() ? "UI/CHARGED" : "UI/UNCHARGED"));
    // Also runs after a purchase, so the selection then returns to the first upgrade rather than
    // staying on the one just bought.
    SelectFirstButton();
}

void HarpoonView::UpgradeWasSelected(const models::HarpoonUpgrade& upgrade) {
    _selectedUpgrade = &upgrade;
    // A bought upgrade shows no gain, since its effect is no longer something to be added.
    const bool isForSale = !HaveUpgrade(upgrade);
    upgradeName->SetText(upgrade.name.GetValue());
    upgradeDescription->SetText(upgrade.description.GetValue());
    damageAddValue->SetText(DescribeGain(isForSale ? upgrade.damage : 0));
    radiusAddValue->SetText(DescribeGain(isForSale ? upgrade.radius : 0));
    ShowCurrentUpgrades();
    ShowPrice(isForSale);
    MoveGlow();
}

void HarpoonView::UpgradeClicked() {
    // A click has no effect without a selection, on an upgrade already owned or on a destroyed
    // harpoon, so nothing is paid in those cases.
    if (!_selectedUpgrade || HaveUpgrade(*_selectedUpgrade) || _gameConstruction->IsDestroyed()) {
        return;
    }
    // Payment comes before the upgrade is recorded: when resources are short, the error is
    // reported and the harpoon stays as it was.
    if (!_inventoryController->TryToTakeResources(_selectedUpgrade->price)) {
        ErrorsHandler::LogError(this, InventoryError::NotEnoughResources);
        return;
    }
    ConstructionHarpoonExtension::AddUpgrade(*_constructionHarpoon, _selectedUpgrade);
    Refresh();
}

bool HarpoonView::HaveUpgrade(const models::HarpoonUpgrade& upgrade) const {
    // Compares addresses, so `upgrade` has to be the model object itself; a copy with equal values
    // would count as not bought.
    return _constructionHarpoon->GetUpgrades().Any(
        [&upgrade](const records::UpgradeInfo& bought) { return bought.GetUpgrade() == &upgrade; });
}

void HarpoonView::Construct(Container& container) {
    _recipeFactory = container.Resolve<RecipeItemBase::Factory>();
    _productionController = container.Resolve<ProductionController>();
    _inventoryController = container.Resolve<InventoryController>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void HarpoonView::OnCreate() {
    upgradeButton->onClick.Add({this, &HarpoonView::UpgradeClicked});
}

void HarpoonView::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &HarpoonView::PaleUpgradeButtonWhileShort});
}

void HarpoonView::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &HarpoonView::PaleUpgradeButtonWhileShort});
}

void HarpoonView::PaleUpgradeButtonWhileShort() {
    // As the craft window's: the button stays usable, to say what is short; only its look follows the
    // pockets.
    const bool isShort =
        _selectedUpgrade && !_inventoryController->IsResourcesEnough(_selectedUpgrade->price);
    upgradeButton->GetNode().GetOrAddComponent<CanvasGroup>().greyscale = isShort;
}

// Matches on `upgradeName`, not on the displayed `name`. Null means that this harpoon has no such
// upgrade, and callers hide or skip the node.
const models::HarpoonUpgrade* HarpoonView::FindUpgrade(const std::string& name) const {
    for (const models::HarpoonUpgrade* upgrade : _itemActionHarpoon->upgrades) {
        if (upgrade->upgradeName == name) {
            return upgrade;
        }
    }
    return nullptr;
}

void HarpoonView::SubscribeButtons() {
    for (const Ref<HarpoonUpgradeButton>& button : upgradeButtons) {
        const models::HarpoonUpgrade* upgrade = FindUpgrade(button->GetId());
        // Old listeners go first, even from a button that ends up hidden. Otherwise each opening
        // would add one more, still bound to the upgrade of an earlier harpoon.
        button->RemoveAllListeners();
        button->GetNode().SetActive(upgrade != nullptr);
        if (upgrade) {
            button->AddListener({this, [this, upgrade] { UpgradeWasSelected(*upgrade); }});
        }
    }
}

void HarpoonView::SelectFirstButton() {
    for (const Ref<HarpoonUpgradeButton>& button : upgradeButtons) {
        if (const models::HarpoonUpgrade* upgrade = FindUpgrade(button->GetId())) {
            UpgradeWasSelected(*upgrade);
            return;
        }
    }
}

/// The selected upgrade is drawn too, as a preview.
void HarpoonView::ShowCurrentUpgrades() {
    // Inactive icons are searched too, because those hidden by an earlier selection may have to
    // appear again.
    for (ObjectId* icon : upgradesViewParent->GetComponentsInChildren<ObjectId>(Search::IncludeInactive)) {
        const models::HarpoonUpgrade* upgrade = FindUpgrade(icon->GetId());
        icon->GetNode().SetActive(upgrade && (upgrade == _selectedUpgrade || HaveUpgrade(*upgrade)));
    }
    for (const Ref<HarpoonUpgradeButton>& button : upgradeButtons) {
        const models::HarpoonUpgrade* upgrade = FindUpgrade(button->GetId());
        button->Upgrade(upgrade && HaveUpgrade(*upgrade));
    }
}

void HarpoonView::ShowPrice(bool isForSale) {
    TransformExtensions::Fill(*priceContent, _selectedUpgrade->price,
                              [this](const auto& part) { return &_recipeFactory->Create(part); });
    priceContent->SetActive(isForSale);
    upgradeButton->GetNode().SetActive(isForSale);
    // Called here as well as on inventory events, since a new selection brings a new price while
    // the stock stays the same.
    PaleUpgradeButtonWhileShort();
    fittedMark->SetActive(!isForSale);
}

void HarpoonView::MoveGlow() {
    for (const Ref<HarpoonUpgradeButton>& button : upgradeButtons) {
        if (button->GetId() == _selectedUpgrade->upgradeName) {
            // The glow moves from button to button instead of each having its own. First among the
            // siblings it is drawn behind them, and the zero position drops any offset from its
            // last parent.
            upgradeButtonGlow->SetParent(&button->GetNode(), KeepPose::Local);
            upgradeButtonGlow->SetSiblingIndex(0);
            RectTransform::Of(*upgradeButtonGlow).SetAnchoredPosition({});
        }
    }
}

} // namespace tide
