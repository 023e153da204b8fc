/*
 * Shows a change of value by moving one bar to the new share at once and easing the other after
 * it.
 */
#include "game/ui/hud/statuses/ProgressBarWithFillEffectHandler.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "engine/tween/Tween.h"

namespace tide {

void ProgressBarWithFillEffectHandler::Construct(Container& container) {
    _config = container.Resolve<ProgressBarFillEffectConfig>();
    mainProgressBar->SetFillAmount(1);
    deltaProgressBar->SetFillAmount(1);
}

void ProgressBarWithFillEffectHandler::Handle(int newValue, int maxValue) {
    const float target = maxValue > 0 ? static_cast<float>(newValue) / static_cast<float>(maxValue) : 0;
    // The flag is tested first so that it is cleared on every call, even when the target has
    // changed anyway.
    if (!std::exchange(_doRefresh, false) && Approximately(target, _targetProgress)) {
        return;
    }
    // Finishing the running tweens first keeps an old one from pulling a bar away from the new
    // target.
    CompleteTweens();
    const bool isRising = target > _targetProgress;
    _targetProgress = target;
    // From 0.8 to 0.5 the main bar drops and the delta bar follows; from 0.5 to 0.8 they swap
    // roles.
    Image& leading = isRising ? *deltaProgressBar : *mainProgressBar;
    Image& following = isRising ? *mainProgressBar : *deltaProgressBar;
    leading.SetFillAmount(target);
    Tweens::To(following, &Image::GetFillAmount, &Image::SetFillAmount, target, _config->fillEffectDuration)
        .SetEase(_config->easing);
}

void ProgressBarWithFillEffectHandler::CompleteTweens() {
    Tweens::Complete(*mainProgressBar);
    Tweens::Complete(*deltaProgressBar);
}

} // namespace tide
