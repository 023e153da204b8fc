#pragma once

namespace tide {

/// The template of the sack that holds what the hero carried when he died.
void RegisterDeathBag();

} // namespace tide
