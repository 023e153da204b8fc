/*
 * Mirrors the state of `DayManager` in a label, a sun or moon image and a rain marker. While
 * enabled it listens to the three events of the manager, and a change of language redraws the
 * label from the last day shown.
 */
#include "game/world/day/DayCounterBeh.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/world/day/DayManager.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void DayCounterBeh::Construct(Container& container) {
    _dayManager = container.Resolve<DayManager>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void DayCounterBeh::OnCreate() {
    BackendLocalization::OnLocalizationChanged().Add({this, [this] { ShowDay(_lastSetText); }});
}

void DayCounterBeh::OnEnable() {
    _dayManager->SubscribeOnDayChanged({this, &DayCounterBeh::ShowDay});
    _dayManager->SubscribeOnPartOfTheDayChanged({this, &DayCounterBeh::ShowPartOfTheDay});
    _dayManager->SubscribeOnRain({this, &DayCounterBeh::ShowRain});
    // Events that came while the counter was disabled were missed, so the present state is read
    // here.
    ShowDay(_dayManager->GetDayCounter());
    ShowPartOfTheDay(_dayManager->GetPartOfTheDayData());
}

void DayCounterBeh::OnDisable() {
    // Each callback has to match its subscription in `OnEnable`, or the next enabling would add a
    // second one.
    _dayManager->UnSubscribeOnDayChanged({this, &DayCounterBeh::ShowDay});
    _dayManager->UnSubscribeOnPartOfTheDayChanged({this, &DayCounterBeh::ShowPartOfTheDay});
    _dayManager->UnSubscribeOnRain({this, &DayCounterBeh::ShowRain});
}

void DayCounterBeh::ShowDay(int day) {
    // Kept for the language change, which brings no day with it.
    _lastSetText = day;
    text->SetText(FormatText("{0} {1}", _localizer->GetText("DAY"), day));
}

void DayCounterBeh::ShowPartOfTheDay(PartOfTheDayData part) {
    // `None` leaves the previous picture in place.
    if (part.partOfTheDay != PartOfTheDay::None) {
        image->SetSprite(part.partOfTheDay == PartOfTheDay::Day ? sunSprite.Get() : moonSprite.Get());
    }
    // Travel announces the part again, and an island may be dry.
    ShowRain(_dayManager->IsRaining());
}

void DayCounterBeh::ShowRain(bool isRaining) {
    rainNotif->SetActive(isRaining);
}

} // namespace tide
