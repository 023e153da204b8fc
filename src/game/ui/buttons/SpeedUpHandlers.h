#pragma once

#include "game/core/messages/ProductionMessages.h"
#include "game/ui/buttons/ButtonConfig.h"

// The buttons of the popup that hurries a workstation. Their set-up is a `SpeedUpButtonHandlerData`.

namespace tide {

class PopupConfig;

/// Closes the popup and pays to finish at once.
class SpeedUpForGoldButtonHandler final : public ButtonHandler {
public:
    /// Opened when the gold is short.
    Link<PopupConfig> popupConfig{this, "popupConfig"};

    void Handle(const Value& setup) override;
};

/// Shortens the wait for an advertisement, then closes the popup.
class SpeedUpForAdButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Labels the button with the price.
class SpeedUpForGoldButtonTextHandler final : public ButtonTextHandler {
public:
    void Configure(IButtonView& view, const Value& setup, const ILocalizationManager* localizer,
                   const std::string& key) const override;
};

/// Labels the button with the time that it saves, unless that would finish the craft.
class SpeedUpForAdButtonTextHandler final : public ButtonTextHandler {
public:
    void Configure(IButtonView& view, const Value& setup, const ILocalizationManager* localizer,
                   const std::string& key) const override;
};

} // namespace tide
