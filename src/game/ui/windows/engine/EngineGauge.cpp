/*
 * Draws a share from 0 to 1 without clamping it; 0.376 is written as 38%.
 */
#include "game/ui/windows/engine/EngineGauge.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"

namespace tide {

void ShowOnGauge(Image& bar, Text& text, float share) {
    bar.SetFillAmount(share);
    text.SetText(FormatText("{0}%", RoundToInt(share * 100)));
}

} // namespace tide
