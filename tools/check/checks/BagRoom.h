#pragma once

#include "check/checks/Findings.h"

namespace tide {

class SceneNode;

/// Finds a place for the death bag under `root` that leaves the hero no room to stand round it: a solid so
/// near that, walking up from some side, he is stopped before the bag is within his reach, or cannot see it
/// for the thing beside it.
void CheckBagRoom(const SceneNode& root, const std::string& place, Findings& findings);

} // namespace tide
