#pragma once

namespace tide {

struct GameplayScene;

/// The light of the day, of the rain and of death.
void RegisterMoods();

/// Lets the day clock drive a scene's sun, colours and rain.
void AddDayAndWeather(const GameplayScene& gameplay);

} // namespace tide
