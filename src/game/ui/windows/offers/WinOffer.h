/*
 * Declares the window for one offer and the installer that binds the pool its item slots are drawn
 * from. The window takes its offer in ShowWindow and keeps it for the timer and the click
 * handlers, while the scene links supply the nodes, sprites and popup configs they work on. The
 * installer has to be in the same container chain, because Construct resolves the item factory
 * there.
 */
#pragma once

#include "engine/inject/Context.h"
#include "game/core/InventoryError.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

#include <memory>

namespace tide {

class ButtonView;
class ILocalizationManager;
class Image;
class Offer;
class OfferConfig;
class PopupConfig;
class Text;
class UpdateProcessHelper;

/// One offer, with the time that is left to take it. Its set-up is a shared `Offer`.
class WinOffer final : public WinBase {
public:
    Link<Text> nameText{this, "nameText"};
    Link<Text> descriptionText{this, "descriptionText"};
    Link<BaseItem> offerItem{this, "offerItem"};
    Link<SceneNode> itemsView{this, "itemsView"};
    Link<SceneNode> slotsContainer{this, "slotsContainer"};
    Link<SceneNode> timerNode{this, "timerNode"};
    Link<Text> timerText{this, "timerText"};
    Link<ButtonView> buttonView{this, "buttonView"};
    // Goes on the button whether the offer is paid for or not.
    Link<Sprite> buttonSprite{this, "buttonSprite"};
    // Replaces the price icon when the offer's price list is empty.
    Link<Sprite> adSprite{this, "adSprite"};

    // What an `OfferConfig` dresses.
    Link<Image> headerImage{this, "headerImage"};
    Link<Image> closeImage{this, "closeImage"};
    Link<Image> frameImage{this, "frameImage"};
    Link<Image> backgroundImage{this, "backgroundImage"};

    // OnResult opens one of these three popups for each answer to a click.
    Link<PopupConfig> purchaseSuccessPopupConfig{this, "purchaseSuccessPopupConfig"};
    Link<PopupConfig> goToShopPopupConfig{this, "goToShopPopupConfig"};
    Link<PopupConfig> checkMailPopupConfig{this, "checkMailPopupConfig"};

    bool ShowWindow(const Value& setup) override;
    void CloseWnd();

private:
    void Construct(Container& container) override;
    void OnDisable() override;

    void ShowGoods();
    void ApplyConfig(OfferConfig* config);
    void SetButton();
    void StartTimer();
    void Tick();
    void OnClick();
    void OnResult(InventoryError result);

    // Null until ShowWindow has accepted a set-up; the private methods use it without a check.
    std::shared_ptr<Offer> _offer;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<UpdateProcessHelper> _updater;
    Ref<RecipeItemBase::Factory> _itemFactory;
};

/// Binds the pool of the offer window's items.
class OfferWndInstaller final : public Installer {
public:
    Link<Template> itemTemplate{this, "itemTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
