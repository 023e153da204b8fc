/*
 * Connects a developer panel to the day manager: the sliders set the clock's multiplier and the
 * length of the next rain, and the buttons start and stop it.
 */
#include "game/services/developer/DayTimeSpeed.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/day/DayManager.h"

namespace tide {

void DayTimeSpeed::Construct(Container& container) {
    _dayManager = container.Resolve<DayManager>();
}

void DayTimeSpeed::OnCreate() {
    timeMultSlider->onValueChanged.Add({this, &DayTimeSpeed::OnTimeMultValueChanged});
    rainDurationSlider->onValueChanged.Add({this, &DayTimeSpeed::OnRainDurationValueChanged});
    startRainButton->onClick.Add({this, &DayTimeSpeed::OnStartRain});
    stopRainButton->onClick.Add({this, &DayTimeSpeed::OnStopRain});
    // Called by hand once, so that the labels, the multiplier and the rain length match the
    // sliders before anyone moves them.
    OnTimeMultValueChanged(timeMultSlider->GetValue());
    OnRainDurationValueChanged(rainDurationSlider->GetValue());
}

void DayTimeSpeed::OnTimeMultValueChanged(float value) {
    multiplayerText->SetText(FormatText("<size=20> Time mult:</size> x{0}", value));
    _dayManager->SetTimeMultiplier(value);
}

void DayTimeSpeed::OnRainDurationValueChanged(float value) {
    rainDurationText->SetText(FormatText("<size=20> Rain dur:</size> {0} sec", value));
    // The fraction is dropped: 12.7 becomes 12.
    _rainDuration = static_cast<int>(value);
}

void DayTimeSpeed::OnStartRain() {
    // Ends any rain under way first, so the new one starts with the length chosen now.
    _dayManager->StopRain();
    _dayManager->StartRain(_rainDuration);
}

void DayTimeSpeed::OnStopRain() {
    _dayManager->StopRain();
}

} // namespace tide
