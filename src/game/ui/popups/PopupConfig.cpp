/*
 * Turns a configuration into calls on whatever `IPopupWnd` it is handed: texts, buttons, and an
 * icon or an item. An icon given by name comes through a callback, and one counter shared by all
 * configurations tells that callback whether a newer request has overtaken it.
 */
#include "game/ui/popups/PopupConfig.h"

#include "engine/assets/Sprite.h"
#include "engine/base/RunLocal.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/buttons/ButtonConfig.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/IPopupWnd.h"
#include "game/ui/windows/items/ItemInfo.h"

namespace tide {

namespace {
RunLocal<int> latestIconRequest;
}

void PopupConfig::SetNameAndDescription(std::string header, std::string description, bool isLocalized) {
    headerKey = std::move(header);
    SetDescription(std::move(description), isLocalized);
}

void PopupConfig::SetDescription(std::string description, bool isLocalized) {
    descriptionKey = std::move(description);
    isDescriptionLocalized = isLocalized;
}

void PopupConfig::Configure(IPopupWnd& wnd, const ILocalizationManager& localizer) const {
    // Clearing first keeps it from wiping the texts set below. In `PopupWnd` it also hides the
    // buttons, so `ConfigureButtons` has to run after this method.
    wnd.Clear();
    wnd.SetHeader(localizer.GetText(headerKey));
    wnd.SetDescription(isDescriptionLocalized ? descriptionKey : localizer.GetText(descriptionKey));
    wnd.ShowExitButton(showExitButton);
}

void PopupConfig::ConfigureIcon(IPopupWnd& wnd) const {
    wnd.SetIcon(iconSprite);
    ConfigureIconSize(wnd);
}

void PopupConfig::ConfigureButtons(const std::vector<Ref<ButtonView>>& buttons,
                                   const ILocalizationManager& localizer, const Value& data) const {
    // Stops at the shorter list: with three views and two facades, the third view is left as it
    // was.
    for (std::size_t i = 0; i < std::min(buttons.size(), buttonConfigFacades.size()); ++i) {
        buttonConfigFacades[i]->Configure(*buttons[i], data, &localizer);
    }
}

void PopupConfig::ConfigureWithItemInfo(IPopupWnd& wnd, const IItemInfo& info) const {
    wnd.SetHeroStatuses(info.GetChangeStatuses());
    wnd.SetItemIcon(ItemModelExtension::GetIconName(info.GetModel(), info.GetAmount()));
    ConfigureIconSize(wnd);
}

void PopupConfig::ConfigureIconSize(IPopupWnd& wnd, int width, int height) {
    // Both sides fall back together: 120 by 0 becomes 200 by 200, not 120 by 200.
    const bool isGiven = width > 0 && height > 0;
    wnd.SetIconSize(isGiven ? width : DefaultIconWidth, isGiven ? height : DefaultIconHeight);
}

void PopupConfigWithStringIcon::SetNameAndDescription(std::string header, std::string description,
                                                      bool isLocalized) {
    PopupConfig::SetNameAndDescription(std::move(header), std::move(description), isLocalized);
    // Otherwise a reused configuration would load the icon of its previous use. A named icon is
    // therefore set after this call.
    spriteName.clear();
}

void PopupConfigWithStringIcon::ConfigureIcon(IPopupWnd& wnd) const {
    if (spriteName.empty()) {
        PopupConfig::ConfigureIcon(wnd);
        return;
    }
    // The number is raised before it is captured: if 6 is requested while 5 is loading, the
    // callback of 5 finds 6 in the counter and gives up.
    const auto onLoaded = [&wnd, request = ++*latestIconRequest](Sprite* sprite) {
        if (request != *latestIconRequest) {
            return;
        }
        const Vec2 size = sprite ? glm::round(sprite->GetSize()) : Vec2();
        // The sprite goes in before its size, because `PopupWnd` gives room only to a sprite that
        // it already shows.
        wnd.SetIcon(sprite);
        ConfigureIconSize(wnd, static_cast<int>(size.x), static_cast<int>(size.y));
    };
    ObjectsPool::GetSprite(spriteName, {&wnd, onLoaded});
}

void AlreadyLocalizedPopupConfig::Configure(IPopupWnd& wnd, const ILocalizationManager& /*localizer*/) const {
    wnd.Clear();
    wnd.SetHeader(headerKey);
    wnd.SetDescription(descriptionKey);
}

} // namespace tide
