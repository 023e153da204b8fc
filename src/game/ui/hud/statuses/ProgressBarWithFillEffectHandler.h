#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"

namespace tide {

class Image;

/// How every trailing bar catches up.
class ProgressBarFillEffectConfig final : public Asset {
public:
    float fillEffectDuration = 2; ///< Seconds.
    Ease easing = Ease::InQuad;
};

/// Draws a value as a bar with a second one behind it, so that a gain or a loss shows as a band that closes.
class ProgressBarWithFillEffectHandler final : public Component, public IStatViewHandler {
public:
    Link<Image> mainProgressBar{this, "mainProgressBar"};
    Link<Image> deltaProgressBar{this, "deltaProgressBar"};

    void Handle(int newValue, int maxValue) override;
    void Handle(std::string_view /*readyText*/) override {}
    /// Makes the next value be drawn even if it is the same.
    void Clear() override { _doRefresh = true; }

private:
    void Construct(Container& container) override;
    void OnDisable() override { CompleteTweens(); }
    void CompleteTweens();

    Ref<ProgressBarFillEffectConfig> _config;
    float _targetProgress = 0;
    bool _doRefresh = true;
};

} // namespace tide
