/*
 * Turns a button's configuration into calls on an IButtonView, in a fixed order: looks, then
 * label, then click action, the last two only if the config holds a handler for them.
 */
#include "game/ui/buttons/ButtonConfig.h"

#include "game/ui/buttons/ButtonView.h"

namespace tide {

void ButtonViewConfig::Configure(IButtonView& view) const {
    view.SetButtonSprite(buttonSprite);
    view.SetIconSprite(iconSprite);
    view.SetActive(true);
}

void ButtonViewConfig::SetButtonSprite(IButtonView& view, const std::string& spriteName) const {
    view.SetButtonSprite(spriteName);
}

void ButtonViewConfig::SetButtonSprite(IButtonView& view, Sprite* sprite) const {
    view.SetButtonSprite(sprite);
}

void ButtonHandler::Configure(IButtonView& view, const Value& setup) {
    // The listener keeps its own copy of the set-up and joins those already on the view, so a
    // reused view needs its old listeners cleared first.
    view.AddListener({this, [this, setup] { Handle(setup); }});
}

void ButtonConfigFacade::Configure(IButtonView& view, const Value& setup,
                                   const ILocalizationManager* localizer) const {
    viewConfig->Configure(view);
    // Without a text handler textKey goes unused.
    if (textHandler) {
        textHandler->Configure(view, setup, localizer, textKey);
    }
    if (handler) {
        handler->Configure(view, setup);
    }
}

void ButtonConfigFacade::SetButtonSprite(IButtonView& view, const std::string& spriteName) const {
    viewConfig->SetButtonSprite(view, spriteName);
}

void ButtonConfigFacade::SetButtonSprite(IButtonView& view, Sprite* sprite) const {
    viewConfig->SetButtonSprite(view, sprite);
}

} // namespace tide
