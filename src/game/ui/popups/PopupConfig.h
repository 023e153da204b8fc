#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Value.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/WindowType.h"

namespace tide {

class ButtonConfigFacade;
class ButtonView;
class IItemInfo;
class ILocalizationManager;
class IPopupWnd;
class Sprite;

/// What the generic popup shows. Open it under its type, by itself or inside `PopupConfigArgs`.
/// Some are shared and overwritten just before each use.
class PopupConfig : public Asset {
public:
    static constexpr int DefaultIconWidth = 200;
    static constexpr int DefaultIconHeight = 200;

    std::string headerKey;
    /// The finished text if `isDescriptionLocalized`.
    std::string descriptionKey;
    WindowType windowType = WindowType::DefaultPopup;
    std::vector<Ref<ButtonConfigFacade>> buttonConfigFacades;
    Sprite* iconSprite = nullptr;
    int iconWith = DefaultIconWidth;
    int iconHeight = DefaultIconHeight;
    bool showExitButton = true;
    bool isDescriptionLocalized = false;

    [[nodiscard]] WindowType GetWindowType() const { return windowType; }

    virtual void SetNameAndDescription(std::string header, std::string description, bool isLocalized);
    void SetDescription(std::string description, bool isLocalized);

    virtual void Configure(IPopupWnd& wnd, const ILocalizationManager& localizer) const;
    virtual void ConfigureIcon(IPopupWnd& wnd) const;
    void ConfigureButtons(const std::vector<Ref<ButtonView>>& buttons, const ILocalizationManager& localizer,
                          const Value& data) const;
    /// Shows the item and what it does to the hero, in place of the icon.
    void ConfigureWithItemInfo(IPopupWnd& wnd, const IItemInfo& info) const;
    void ConfigureIconSize(IPopupWnd& wnd) const { ConfigureIconSize(wnd, iconWith, iconHeight); }
    static void ConfigureIconSize(IPopupWnd& wnd, int width, int height);
};

/// A configuration whose icon may be loaded by name. Of all such requests only the latest is shown.
class PopupConfigWithStringIcon : public PopupConfig {
public:
    std::string spriteName;

    /// Also forgets `spriteName`.
    void SetNameAndDescription(std::string header, std::string description, bool isLocalized) override;
    void ConfigureIcon(IPopupWnd& wnd) const override;
};

/// A configuration that holds finished texts instead of keys.
class AlreadyLocalizedPopupConfig final : public PopupConfigWithStringIcon {
public:
    void Configure(IPopupWnd& wnd, const ILocalizationManager& localizer) const override;
};

} // namespace tide
