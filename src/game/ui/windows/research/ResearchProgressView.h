#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"
#include "game/ui/buttons/PricedButton.h"

#include <memory>

namespace tide {

class BlueprintItemBeh;
class ILocalizationManager;
class Image;
class MyButton;
class PopupConfig;
class ResearchFacade;
class Text;
class UpdateProcessHelper;

/// Starts the selected research, shows and speeds up its progress, and claims it as soon as it is seen to be
/// finished.
class ResearchProgressView final : public Component, public IPricedButton {
public:
    /// Holds the bar and the two speed-up buttons.
    Link<SceneNode> progressNode{this, "progressNode"};
    Link<Text> durationText{this, "durationText"};
    Link<MyButton> researchButton{this, "researchButton"};
    Link<MyButton> adButton{this, "adButton"};
    Link<MyButton> goldButton{this, "goldButton"};
    Link<Text> adButtonText{this, "adButtonText"};
    Link<Text> goldButtonText{this, "goldButtonText"};
    /// The coin beside the gold price, put away while skipping is free.
    Link<SceneNode> goldButtonIcon{this, "goldButtonIcon"};
    Link<Image> progress{this, "progress"};
    Link<PopupConfig> goToStorePopupConfig{this, "goToStorePopupConfig"};

    /// Carries the research, because claiming it has sent its entry back to the pool.
    Event<const models::ResearchModel*> ClaimedResearch;

    /// For a research that is not running.
    void ShowResearchState(BlueprintItemBeh& entry);
    /// For the current research.
    void ShowProgressState();
    void HideAll();

    [[nodiscard]] const Text* GetPriceText() const override;
    [[nodiscard]] int GetPrice() const override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override { HideAll(); }

    void StartResearch();
    void ShowProgress();
    void Tick();
    void OnUpdateStopped();
    void ClaimResearch();
    void InitSpeedUpButtons();
    void WatchAd();
    void SpeedUpForAd();
    void SkipForGold();

    std::shared_ptr<UpdateProcessHelper> _updateProcessHelper;
    const models::GameConfig* _gameConfig = nullptr;
    Ref<ResearchFacade> _research;
    Ref<ILocalizationManager> _localizer;
    Ref<BlueprintItemBeh> _entry; ///< What the research button starts.
};

} // namespace tide
