/*
 * Declares a window with two sides: as a `WinBase` it is opened with a set-up, and as an
 * `IPopupWnd` it offers the setters through which the configuration in that set-up fills it. The
 * links are the views that those setters write to.
 */
#pragma once

#include "game/ui/WinBase.h"
#include "game/ui/popups/IPopupWnd.h"

namespace tide {

class BaseItem;
class ButtonView;
class HeroStatsBeh;
class ILocalizationManager;
class Image;
class LayoutElement;
class Text;
struct PopupConfigArgs;

/// The generic popup. Its set-up is a `PopupConfig`, by itself or inside `PopupConfigArgs`.
class PopupWnd : public WinBase, public IPopupWnd {
public:
    Link<Text> headerText{this, "headerText"};
    Link<Text> descriptionText{this, "descriptionText"};
    // Paired by index with the configuration's `buttonConfigFacades`. Views beyond the last facade
    // stay hidden after `Clear`.
    std::vector<Ref<ButtonView>> buttons;
    Link<HeroStatsBeh> heroStats{this, "heroStats"};
    Link<BaseItem> itemView{this, "itemView"};
    Link<Image> iconView{this, "iconView"};
    Link<LayoutElement> iconLayoutElement{this, "iconLayoutElement"};
    Link<SceneNode> crossButtonNode{this, "crossButtonNode"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

    void SetHeader(const std::string& text) override;
    void SetDescription(const std::string& text) override;
    void SetHeroStatuses(const std::vector<models::StatusChange>& changeStatuses) override;
    void SetItemIcon(const std::string& iconName) override;
    void Clear() override;
    void SetIcon(Sprite* iconSprite) override;
    // Needs the sprite to be set first: while the icon view shows none, any size becomes 0 by 0.
    void SetIconSize(int width, int height) override;
    void ShowExitButton(bool show) override;

    [[nodiscard]] const std::vector<Ref<ButtonView>>& GetButtons() const { return buttons; }

protected:
    void Construct(Container& container) override;

private:
    void Fill(const PopupConfigArgs& args);

    Ref<ILocalizationManager> _localizer;
};

} // namespace tide
