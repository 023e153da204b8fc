#pragma once

#include "game/data/models/WindowType.h"
#include "game/ui/buttons/ButtonConfig.h"

// A handler does nothing with a set-up of another kind than it expects.

namespace tide {

class AlreadyLocalizedPopupConfig;

/// Labels the button with the text of its key.
class DefaultButtonTextHandler final : public ButtonTextHandler {
public:
    void Configure(IButtonView& view, const Value& setup, const ILocalizationManager* localizer,
                   const std::string& key) const override;
};

/// Calls the set-up, a `Callback<>`.
class CallbackButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Closes the popup, then calls the set-up, a `Callback<>`.
class CustomButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Closes the popup.
class CloseWndButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Stops what the hero is doing.
class CancelPlayerActionButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Has the hero pick up the loot within reach.
class TakeLootRequestButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// A set-up that takes the click itself.
class ICanClick {
public:
    virtual ~ICanClick() = default;
    virtual void OnClick() = 0;
};

/// Passes the click on to the set-up, an `ICanClick`.
class DumClickButtonHandler final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Closes everything and opens the game's page in the store.
class GoToAppPage final : public ButtonHandler {
public:
    void Handle(const Value& setup) override;
};

/// Closes everything and hands the set-up to a window; with no window it only closes the popup.
class OpenWndButtonHandler final : public ButtonHandler {
public:
    WindowType windowType = WindowType::None;

    void Handle(const Value& setup) override;
};

/// Leads to the place where the set-up, a recipe, is made.
class OpenCraftItemWndButtonHandler final : public ButtonHandler {
public:
    /// Says which workstation the raft lacks.
    Link<AlreadyLocalizedPopupConfig> popupConfig{this, "popupConfig"};

    void Handle(const Value& setup) override;

private:
    void AskForWorkstation(const std::string& workstationName);
};

} // namespace tide
