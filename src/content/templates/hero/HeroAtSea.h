#pragma once

namespace tide {

struct HeroRig;

/// Teaches the hero to hook loot, to take it by hand while he swims, and to fish.
void AddSeaSkills(const HeroRig& hero);

} // namespace tide
