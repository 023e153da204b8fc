#pragma once

#include "game/ui/WinBase.h"

namespace tide {

class BaseItem;
class ILocalizationManager;
class ItemDescriptionViewBase;
class Text;

/// Shows a blueprint that the player has found. Its set-up is a `NewBlueprintPopupArgs`.
class NewBlueprintPopup final : public WinBase {
public:
    Link<Text> headerText{this, "headerText"};
    Link<Text> typeText{this, "typeText"};
    Link<Text> buttonText{this, "buttonText"};
    /// Its main text is the item's name, and its second the description.
    Link<BaseItem> baseItem{this, "baseItem"};

    bool ShowWindow(const Value& setup) override;

private:
    void Construct(Container& container) override;

    Ref<ILocalizationManager> _localizer;
};

/// Shows what a research has taught. Its set-up is the `RecipeModel`.
class ResearchCompletePopup final : public WinBase {
public:
    Link<ItemDescriptionViewBase> descriptionView{this, "descriptionView"};

    bool ShowWindow(const Value& setup) override;

private:
    void Construct(Container& container) override;

    Ref<ILocalizationManager> _localizer;
};

} // namespace tide
