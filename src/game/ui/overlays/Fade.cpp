/*
 * Runs one alpha fade per group: it kills the group's running tweens, then interpolates from the
 * alpha held at the call.
 */
#include "game/ui/overlays/Fade.h"

#include "engine/canvas/CanvasGroup.h"

#include <cmath>

namespace tide {

Tween FadeGroup(CanvasGroup& group, float alpha, float seconds, Ease ease) {
    Tweens::Kill(group);
    const auto show = [&group, alpha, start = group.alpha](float share) {
        group.alpha = std::lerp(start, alpha, share);
    };
    return Tweens::Run(group, seconds, show).SetEase(ease);
}

} // namespace tide
