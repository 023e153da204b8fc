#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace tide {

/// Plane geometry for the world map.
class SimpleMath {
public:
    /// Where the line through two points crosses the sides of the bounds in the x/y plane, in the order left,
    /// right, top, bottom. A corner counts for the top or bottom side only. The points take the z of `p1`.
    static std::vector<Vec3> FindRectAndLineIntersections(const Bounds& bounds, Vec3 p1, Vec3 p2);
};

enum class ValueComparision : int { NONE, EQUALS, GREATER_THAN, LESS_THAN };

/// Compares floats by an operator that an author chose.
class Comparator {
public:
    static bool Compare(ValueComparision comparision, float valueToTest, float targetValue);
};

} // namespace tide
