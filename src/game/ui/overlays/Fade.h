#pragma once

#include "engine/tween/Tween.h"

namespace tide {

class CanvasGroup;

/// Fades a group from the alpha that it has, in place of any earlier fade.
Tween FadeGroup(CanvasGroup& group, float alpha, float seconds, Ease ease = Ease::Linear);

} // namespace tide
