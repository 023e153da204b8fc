#pragma once

namespace tide {

struct GameplayScene;

/// The light of the day, of the rain and of death.
void RegisterMoods();

/// Lets the day clock drive a scene's sun, colours and rain.
void AddDayAndWeather(const GameplayScene& gameplay);

/// Lights a cave as caves are lit at any hour and in any weather, with no sea under its floor; only death
/// darkens it.
void AddCaveLight(const GameplayScene& gameplay);

} // namespace tide
