#pragma once

#include "engine/base/Link.h"
#include "engine/base/Value.h"
#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/buttons/ButtonConfig.h"

namespace tide {

class ButtonView;
class CanvasGroup;
class CooldownView;
class Image;

/// What the buttons under the right thumb share: a configured look and action, dimming, and a wear gauge.
/// The view and the fade group are on its node or above; the cooldown, if any, is below the button.
class BaseActionButton : public Component {
public:
    float inactiveAlpha = 0.5f;
    Ref<ButtonConfigFacade> buttonConfig;
    /// For while an action can be cancelled.
    Ref<ButtonConfigFacade> cancelActionButtonConfig;
    Ref<Image> buttonImage;

    /// Does nothing without a configuration. A `Callback<>` as the set-up becomes the click action.
    void SetButtonConfig(const Ref<ButtonConfigFacade>& config, const Value& setup);
    void Init(const Value& setup) { SetButtonConfig(buttonConfig, setup); }
    void Init(const Ref<ButtonConfigFacade>& config, const Value& setup) { SetButtonConfig(config, setup); }
    void SwitchToCancelActionConfig(const Value& setup) { SetButtonConfig(cancelActionButtonConfig, setup); }

    void SetInteractable(bool isInteractable);
    void SetToGrayscale(float amount);
    void SetButtonSprite(const std::string& name);
    void SetButtonSprite(Sprite* sprite);
    void ChangeButtonSpriteInConfig(const std::string& name);

    /// Shows the tool's durability; empty without a tool.
    static void FillProgressBar(Image& bar, const records::ItemInSlot* tool);

protected:
    void Construct(Container& container) override;
    void OnCreate() override;

    Ref<ButtonView> _buttonView;
    Ref<CooldownView> _cooldownView;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<ILocalizationManager> _localizer;
};

} // namespace tide
