#pragma once

#include "content/islands/kit/Island.h"

namespace tide {

inline constexpr Color SNOW = Color::Hex(0xF4F8FA);
inline constexpr Color ICE = Color::Hex(0x9FD8EE);

/// Tints the sea, and lets it snow.
void AddFrostyAir(Island& island);

/// What stands on the islands of the cold sea.
namespace scenery {

Prop SnowyPine();
Prop IceShards();
Prop Iceberg();
Prop IceFloe();
Prop IceChips();
Prop SnowyRock();
Prop Snowdrift();
Prop Winterberry();
Prop FrostGrass();
Prop Penguin();
Prop Snowman();

} // namespace scenery

} // namespace tide
