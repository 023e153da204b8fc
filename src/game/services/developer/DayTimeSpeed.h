/*
 * Declares a developer panel for the day's clock and the rain, whose manager must be resolved in
 * Construct before OnCreate uses it.
 */
#pragma once

#include "game/core/GameBeh.h"

namespace tide {

class DayManager;
class MyButton;
class Slider;
class Text;

/// Speeds the day's clock up, and starts and stops the rain.
class DayTimeSpeed final : public GameBeh {
public:
    Link<Text> multiplayerText{this, "multiplayerText"};
    Link<Text> rainDurationText{this, "rainDurationText"};
    Link<Slider> timeMultSlider{this, "timeMultSlider"};
    Link<Slider> rainDurationSlider{this, "rainDurationSlider"};
    Link<MyButton> startRainButton{this, "startRainButton"};
    Link<MyButton> stopRainButton{this, "stopRainButton"};

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void OnTimeMultValueChanged(float value);
    // Stores the length for the next start and does not touch a rain already falling, whereas the
    // multiplier is applied at once.
    void OnRainDurationValueChanged(float value);
    void OnStartRain();
    void OnStopRain();

    Ref<DayManager> _dayManager;
    int _rainDuration = 0; ///< Seconds.
};

} // namespace tide
