#pragma once

namespace tide {

/// Registers the whole and the damaged template of everything that stands on the floors or floats beside
/// them, and the plants of the gardens.
void RegisterConstructions();

} // namespace tide
