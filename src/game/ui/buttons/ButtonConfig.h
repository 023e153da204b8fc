#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Value.h"

namespace tide {

class IButtonView;
class ILocalizationManager;
class InteractionConfig;
class Sprite;

/// How a configured button looks.
class ButtonViewConfig : public Asset {
public:
    Sprite* buttonSprite = nullptr;
    Sprite* iconSprite = nullptr;

    virtual void Configure(IButtonView& view) const;
    void SetButtonSprite(IButtonView& view, const std::string& spriteName) const;
    void SetButtonSprite(IButtonView& view, Sprite* sprite) const;
};

/// What a configured button says.
class ButtonTextHandler : public Asset {
public:
    virtual void Configure(IButtonView& view, const Value& setup, const ILocalizationManager* localizer,
                           const std::string& key) const = 0;
};

/// What a configured button does.
class ButtonHandler : public Asset {
public:
    virtual void Handle(const Value& setup) = 0;
    /// From now on a click on the view handles this set-up.
    void Configure(IButtonView& view, const Value& setup);
};

/// One button of a popup or of the HUD: its looks, its label and its action.
class ButtonConfigFacade final : public Asset {
public:
    Link<ButtonViewConfig> viewConfig{this, "viewConfig"};
    Ref<ButtonTextHandler> textHandler;
    Ref<ButtonHandler> handler;
    std::string textKey;
    /// The delays of an action button's interaction.
    Ref<InteractionConfig> interactionConfig;

    void Configure(IButtonView& view, const Value& setup, const ILocalizationManager* localizer) const;
    void SetButtonSprite(IButtonView& view, const std::string& spriteName) const;
    void SetButtonSprite(IButtonView& view, Sprite* sprite) const;
    [[nodiscard]] InteractionConfig* GetInteractionConfig() const { return interactionConfig.Get(); }
};

} // namespace tide
