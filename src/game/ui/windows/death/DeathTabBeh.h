/*
 * Joins a death option to the configuration that words it, on a card that is reused through a
 * pool. The factory passes both to `OnSpawned`; from then on the card leaves its looks and its
 * click to the configuration, which works through the public setters. The item interface is
 * answered with empty values throughout.
 */
#pragma once

#include "engine/inject/Context.h"
#include "engine/inject/PooledFactory.h"
#include "game/core/GameBeh.h"
#include "game/player/death/DeathController.h"
#include "game/ui/windows/items/slots/IItem.h"

namespace tide {

class BaseItem;
class ButtonView;
class DeathTabConfig;
class HeroStatsBeh;
class ILocalizationManager;
class MyButton;
class Sprite;

/// A card that offers one way back to life, as its configuration words it.
class DeathTabBeh final : public GameBeh, public IItem, public Poolable {
public:
    using Factory = PooledFactory<DeathTabBeh, const DeathController::DeathOption&, DeathTabConfig&>;

    Link<MyButton> button{this, "button"};
    Link<ButtonView> buttonView{this, "buttonView"};
    Link<HeroStatsBeh> statHandler{this, "statHandler"};
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<BaseItem> offerBanner{this, "offerBanner"};

    // Takes the arguments that `Factory` names, in the same order, so the two must change
    // together.
    void OnSpawned(const DeathController::DeathOption& option, DeathTabConfig& config);
    // Does nothing while the card has no configuration.
    void Refresh() override;

    // The configuration calls this setter and the next ones from within `Refresh`, so they must
    // not call `Refresh` themselves.
    void SetIcon(Sprite* sprite);
    void SetTitleText(std::string_view text);
    void SetDescriptionText(std::string_view text);
    /// A null sprite keeps the banner's own.
    void ShowOfferBanner(Sprite* sprite, std::string_view text);

    // The card stands for no item.
    [[nodiscard]] const models::ItemModel* GetModel() const override { return nullptr; }
    [[nodiscard]] int GetAmount() const override { return 0; }
    [[nodiscard]] std::shared_ptr<records::ItemSlot> GetItemSlotData() const override { return nullptr; }
    [[nodiscard]] bool IsEquipped() const override { return false; }
    void OnLongTap() override {}

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDespawned() override;
    void OnClick();

    // Set by `OnSpawned` and null again after `OnDespawned`, so test it before use.
    Ref<DeathTabConfig> _config;
    // The card's own copy. Despawning resets it, so a callback that may outlive the card needs a
    // copy of its own.
    DeathController::DeathOption _option;
    Ref<DeathController> _deathController;
    Ref<ILocalizationManager> _localizer;
};

/// Gives the death window its pool of cards.
class DeathWndInstaller final : public Installer {
public:
    Link<Template> tabTemplate{this, "tabTemplate"};
    int inititalPoolSize = 3;

    void Install(Container& container) override;
};

} // namespace tide
