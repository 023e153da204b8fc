#pragma once

#include "content/screens/kit/Kit.h"

namespace tide {

struct Gui;

/// The tooltip, the target's health bar, the description of a construction and the banners.
void AddOverlays(const Gui& gui);

namespace kit {

/// A `Bar` with a `ProgressBarWithFillEffectHandler`. Parts: "Fill", "Trail", "Value".
Widget TrailingBar(Color color, Vec2 size);

} // namespace kit

} // namespace tide
