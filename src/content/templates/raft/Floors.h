#pragma once

namespace tide {

/// Registers the three grades of floor, whole and damaged, and the looks between which a whole one chooses.
void RegisterFloors();

} // namespace tide
