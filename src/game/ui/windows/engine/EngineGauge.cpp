#include "game/ui/windows/engine/EngineGauge.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"

namespace tide {

void ShowOnGauge(Image& bar, Text& text, float share) {
    bar.SetFillAmount(share);
    text.SetText(FormatText("{0}%", RoundToInt(share * 100)));
}

void ShowCountOnGauge(Image& bar, Text& text, int count, int most) {
    bar.SetFillAmount(most > 0 ? static_cast<float>(count) / static_cast<float>(most) : 0);
    text.SetText(FormatText("{0}/{1}", count, most));
}

} // namespace tide
