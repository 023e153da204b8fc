#pragma once

#include "game/ui/buttons/PricedButton.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

#include <memory>

namespace tide {

class ConstructionUpgradeHelper;
class GameConstruction;
class ILocalizationManager;
class Image;
class MyButton;
class PopupConfig;
class Text;
class UpdateProcessHelper;

/// Takes a construction to its next grade: shows the price, then the wait, then the button that finishes it.
/// The window that holds it rebuilds itself on the construction's `ConstructionUpgradeFinished`.
class ConstructionUpgradeView final : public Component, public IPricedButton {
public:
    Link<BaseItem> currentGrade{this, "currentGrade"};
    Link<BaseItem> nextGrade{this, "nextGrade"};
    Link<Text> effectText{this, "effectText"};

    Link<SceneNode> requiredView{this, "requiredView"};
    Link<SceneNode> priceContainer{this, "priceContainer"};
    Link<SceneNode> levelRequired{this, "levelRequired"};
    Link<Text> levelRequiredText{this, "levelRequiredText"};
    /// Says why the upgrade waits while the workstation has work in hand.
    Link<SceneNode> busyNote{this, "busyNote"};

    Link<SceneNode> progressView{this, "progressView"};
    Link<Text> timerText{this, "timerText"};
    Link<Image> progressBar{this, "progressBar"};

    Link<SceneNode> upgradeIsCompleteLabel{this, "upgradeIsCompleteLabel"};
    Link<SceneNode> finishBadge{this, "finishBadge"};

    // Each button has a `BaseItem` for its texts.
    Link<MyButton> upgradeButton{this, "upgradeButton"};
    Link<MyButton> adButton{this, "adButton"};
    Link<MyButton> goldButton{this, "goldButton"};
    // The two parents of `upgradeButton`.
    Link<SceneNode> upgradePosition{this, "upgradePosition"};
    Link<SceneNode> finishPosition{this, "finishPosition"};

    Link<PopupConfig> goToStorePopupConfig{this, "goToStorePopupConfig"};
    Link<PopupConfig> allertPopupConfig{this, "allertPopupConfig"};

    Event<> UpgradeReadyToFinish;

    void Show(std::shared_ptr<GameConstruction> construction);
    void Hide() { GetNode().SetActive(false); }

    [[nodiscard]] const Text* GetPriceText() const override;
    [[nodiscard]] int GetPrice() const override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override;

    void ShowGrades();
    void SetInstantCraftText();
    void EnterState();
    void HideAllStates();
    void EnterReady();
    /// A price that could be paid is drawn grey while the work in hand keeps the upgrade back, so that it
    /// does not read as the go-ahead of the pale button beside it.
    void ShowHeldBack(bool isHeldBack);
    void EnterInProgress();
    void EnterFinished();
    void OfferMainButton(SceneNode& position, std::string_view key, std::string_view note, Callback<> action);
    void UpdateSpeedUpButtons();
    void CheckRemainingTime();

    void AskToStart();
    void Start(const std::shared_ptr<GameConstruction>& construction);
    void WatchAd();
    void SpeedUpForAd(const std::shared_ptr<GameConstruction>& construction);
    void SpeedUpForGold();
    void Finish();

    /// For the answers of a popup or an advertisement, which can come after the view has moved on.
    [[nodiscard]] bool IsShowing(const std::shared_ptr<GameConstruction>& construction) const;
    /// What the upgrade takes, as "Plank × 10, Nails × 4".
    [[nodiscard]] std::string DescribePrice() const;
    [[nodiscard]] std::string GetDurationText() const;

    Ref<ConstructionUpgradeHelper> _upgradeHelper;
    Ref<RecipeItemBase::Factory> _ingredientFactory;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<UpdateProcessHelper> _updater;
    std::shared_ptr<GameConstruction> _construction;
};

} // namespace tide
