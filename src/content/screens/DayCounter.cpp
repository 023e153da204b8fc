/*
 * Builds the plate with the day's icon, rain mark and text, and binds them to a DayCounterBeh.
 */
#include "content/screens/DayCounter.h"

#include "content/screens/Gui.h"
#include "engine/assets/Sprite.h"
#include "game/world/day/DayCounterBeh.h"

namespace tide {

using namespace kit;

namespace {

Widget DayCounter(DayCounterBeh& counter) {
    // The counter holds both sprites, while the icon itself starts as the sun.
    counter.sunSprite = Sprite::Get("sun_icon");
    counter.moonSprite = Sprite::Get("moon_icon");
    // clang-format off
    return Plate({
        Icon("sun_icon", 56).Bind(counter.image).Add({
            Icon("rain_icon", 52).Named("Rain").At({12, -12}).Bind(counter.rainNotif),
        }),
        Readout({}, LIGHT).MinWidth(110).Bind(counter.text),
    });
    // clang-format on
}

} // namespace

void AddDayCounter(const Gui& gui) {
    // Index 0 puts it first in the row, whatever was added before.
    View<DayCounterBeh>(DayCounter).BuildUnder(*gui.hud.topBar).SetSiblingIndex(0);
}

} // namespace tide
