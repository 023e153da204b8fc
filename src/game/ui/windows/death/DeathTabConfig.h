/*
 * Splits what a death card says and does from the card itself. Each kind of resurrection is an
 * asset that the card calls twice: `Configure` when it is refreshed, and `OnClick` when it is
 * pressed. The card passes in its option each time, so an asset holds settings only and keeps
 * nothing about a particular card. A new kind must supply `GetType`, `Describe` and `OnClick`, and
 * may extend `Configure`.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Color.h"
#include "game/player/death/DeathController.h"

namespace tide {

class ButtonConfigFacade;
class DeathTabBeh;
class HeroStatsBeh;
class IButtonView;
class ILocalizationManager;
class PopupConfig;
class Sprite;

// Each of the four configurations below returns its own value; `None` belongs to none of them.
enum class ResurrectOptionType { None = 0, Free = 1, WatchAd = 2, Gold = 3, FirstDeath = 4 };

/// How one kind of resurrection is worded on its card, and what a click on it does.
class DeathTabConfig : public Asset {
public:
    using Option = DeathController::DeathOption;

    Sprite* iconSprite = nullptr;
    // A localization key, looked up on each `Configure`, not the text itself.
    std::string titleTextKey;
    // Used by `DescribeAllItems`, so it has no effect on a kind that builds its description
    // without that helper.
    Color descriptionTextColor = Color::White();
    Link<ButtonConfigFacade> buttonConfig{this, "buttonConfig"};

    [[nodiscard]] virtual ResurrectOptionType GetType() const = 0;
    // An override should call this one first and then change what it needs, as the base sets the
    // icon, texts, stats and button anew.
    virtual void Configure(DeathTabBeh& tab, IButtonView& buttonView, const Option& option,
                           HeroStatsBeh& statHandler, const ILocalizationManager& localizer) const;
    // May return before anything is selected, since a popup or an advertisement can stand in
    // between.
    virtual void OnClick(DeathController& deathController, const Option& option) = 0;

protected:
    // Called from the base `Configure`, so an override must not call `Configure` in turn.
    [[nodiscard]] virtual std::string Describe(const Option& option,
                                               const ILocalizationManager& localizer) const = 0;
    // The caller picks the count, either the items lost or the items saved; the wording is the
    // same for both.
    [[nodiscard]] std::string DescribeAllItems(int count, const ILocalizationManager& localizer) const;
};

/// Costs nothing but the items, once the player has confirmed.
class DeathTabConfig_Free final : public DeathTabConfig {
public:
    // Must be set: a click dereferences it without a check.
    Link<PopupConfig> confirmPopupConfig{this, "confirmPopupConfig"};

    [[nodiscard]] ResurrectOptionType GetType() const override { return ResurrectOptionType::Free; }
    void OnClick(DeathController& deathController, const Option& option) override;

private:
    [[nodiscard]] std::string Describe(const Option& option,
                                       const ILocalizationManager& localizer) const override;
};

/// Keeps a share of the items for an advertisement.
class DeathTabConfig_Ad final : public DeathTabConfig {
public:
    // Colours this kind's description in place of the inherited `descriptionTextColor`, which is
    // not read here.
    Color descriptionTextColor2 = Color::White();

    [[nodiscard]] ResurrectOptionType GetType() const override { return ResurrectOptionType::WatchAd; }
    void OnClick(DeathController& deathController, const Option& option) override;

private:
    [[nodiscard]] std::string Describe(const Option& option,
                                       const ILocalizationManager& localizer) const override;
};

/// Keeps the items for gold.
class DeathTabConfig_Gold final : public DeathTabConfig {
public:
    Link<PopupConfig> popupConfig{this, "popupConfig"}; ///< Opens when the gold is short.

    [[nodiscard]] ResurrectOptionType GetType() const override { return ResurrectOptionType::Gold; }
    // Adds the amount of gold to the button.
    void Configure(DeathTabBeh& tab, IButtonView& buttonView, const Option& option, HeroStatsBeh& statHandler,
                   const ILocalizationManager& localizer) const override;
    void OnClick(DeathController& deathController, const Option& option) override;

private:
    [[nodiscard]] std::string Describe(const Option& option,
                                       const ILocalizationManager& localizer) const override;
};

/// Waives the option's price for an advertisement.
class DeathTabConfig_FirstDeath final : public DeathTabConfig {
public:
    // May be null, in which case the banner keeps the sprite it has.
    Sprite* bannerSprite = nullptr;
    std::string bannerText; ///< A key.

    [[nodiscard]] ResurrectOptionType GetType() const override { return ResurrectOptionType::FirstDeath; }
    void Configure(DeathTabBeh& tab, IButtonView& buttonView, const Option& option, HeroStatsBeh& statHandler,
                   const ILocalizationManager& localizer) const override;
    void OnClick(DeathController& deathController, const Option& option) override;

private:
    [[nodiscard]] std::string Describe(const Option& option,
                                       const ILocalizationManager& localizer) const override;
};

} // namespace tide
