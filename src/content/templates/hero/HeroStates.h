#pragma once

namespace tide {

struct HeroRig;

/// Wires the state machine: walking, swimming, working with a tool, being hit and lying dead.
void AddHeroStates(const HeroRig& hero);

} // namespace tide
