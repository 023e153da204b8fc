#pragma once

#include "check/checks/Findings.h"

namespace tide {

class SceneNode;

/// Finds where two solids under `root`, round posts or upright boxes, stand so close that the hero cannot
/// pass between them, yet not so close that he cannot walk in: a gap that stops a walking hero, and that a
/// planned path may lead into.
void CheckSolidGaps(const SceneNode& root, const std::string& place, Findings& findings);

} // namespace tide
