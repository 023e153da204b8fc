/*
 * Lets a configuration fill the window: `Fill` hands the window itself over, and the configuration
 * calls back into its setters. The icon and the item view take turns, depending on whether the
 * set-up carries an item with a model. Texts, statuses and buttons are wiped both before filling
 * and on hiding, so nothing of them passes from one set-up to the next.
 */
#include "game/ui/popups/PopupWnd.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/ItemInfo.h"

namespace tide {

void PopupWnd::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

bool PopupWnd::ShowWindow(const Value& setup) {
    WinBase::ShowWindow({});
    // Only `SetHeroStatuses` shows this panel again, so a popup without an item does not keep the
    // panel of the one before.
    heroStats->GetNode().SetActive(false);
    if (auto* config = setup.As<PopupConfig>()) {
        Fill({.config = config});
        return true;
    }
    if (const auto* args = setup.As<const PopupConfigArgs>()) {
        Fill(*args);
        return true;
    }
    return false;
}

void PopupWnd::Fill(const PopupConfigArgs& args) {
    // This has to come first: it clears the window, which hides the buttons that the next line
    // sets up.
    args.config->Configure(*this, *_localizer);
    args.config->ConfigureButtons(buttons, *_localizer, args.data);
    const auto* info = args.itemInfo.As<const IItemInfo>();
    // An info without a model counts as no item, so `ConfigureWithItemInfo` gets a model whenever
    // it is called from here.
    const bool showsItem = info && info->GetModel();
    iconView->GetNode().SetActive(!showsItem);
    itemView->GetNode().SetActive(showsItem);
    if (showsItem) {
        args.config->ConfigureWithItemInfo(*this, *info);
    } else {
        args.config->ConfigureIcon(*this);
    }
}

void PopupWnd::HideWindow() {
    Clear();
    WinBase::HideWindow();
}

void PopupWnd::SetHeader(const std::string& text) {
    headerText->SetText(text);
}

void PopupWnd::SetDescription(const std::string& text) {
    descriptionText->SetText(text);
}

void PopupWnd::SetHeroStatuses(const std::vector<models::StatusChange>& changeStatuses) {
    heroStats->HideAll();
    for (const models::StatusChange& change : changeStatuses) {
        heroStats->SetStat(change.type, change.value);
    }
    // The panel appears only if at least one of the changes counts as an active effect.
    heroStats->GetNode().SetActive(heroStats->HasActiveEffects());
}

void PopupWnd::SetItemIcon(const std::string& iconName) {
    itemView->SetEmpty();
    itemView->SetImage(iconName);
}

// Does not touch the icon, the item view or the cross.
void PopupWnd::Clear() {
    heroStats->HideAll();
    SetHeader({});
    SetDescription({});
    for (const Ref<ButtonView>& button : buttons) {
        button->SetActive(false);
    }
}

void PopupWnd::SetIcon(Sprite* iconSprite) {
    iconView->SetOverrideSprite(iconSprite);
}

void PopupWnd::SetIconSize(int width, int height) {
    // Without an icon the popup keeps no room for one.
    const Vec2 size = iconView->GetShownSprite() ? Vec2(width, height) : Vec2();
    iconLayoutElement->SetMinSize(size).SetPreferredSize(size);
}

void PopupWnd::ShowExitButton(bool show) {
    crossButtonNode->SetActive(show);
}

} // namespace tide
