#pragma once

#include "check/checks/Findings.h"
#include "engine/base/Math.h"

#include <vector>

namespace tide {

class SceneNode;

/// The nearest that two beats come to each other, taking every pair of a beat's stops as a leg walked.
float DistanceBetweenBeats(const std::vector<Vec2>& one, const std::vector<Vec2>& other);

/// Finds two creatures under `root` whose patrols pass so close that a hero somewhere between them is noticed
/// by both at once, and so meets them together. Waves come in numbers on purpose, and a lure draws creatures
/// together only where the hero has set it; neither is a patrol.
void CheckPatrolSpacing(const SceneNode& root, const std::string& place, Findings& findings);

} // namespace tide
