/*
 * Intersects an endless line with a rectangle's four sides, and evaluates a float comparison
 * picked by an enum value. Both are stateless and independent of each other.
 */
#include "game/core/utilities/SimpleMath.h"

namespace tide {

std::vector<Vec3> SimpleMath::FindRectAndLineIntersections(const Bounds& bounds, Vec3 p1, Vec3 p2) {
    // The line is a * x + b * y = c.
    const float a = p2.y - p1.y;
    const float b = p1.x - p2.x;
    const float c = a * p1.x + b * p1.y;
    const Vec3 min = bounds.GetMin();
    const Vec3 max = bounds.GetMax();

    std::vector<Vec3> crossings;
    for (const float x : {min.x, max.x}) {
        // A vertical line has b = 0 and cannot be solved for y; min.y then stands in, which the
        // strict test rejects, so no division by zero happens.
        if (const float y = b != 0 ? (c - a * x) / b : min.y; min.y < y && y < max.y) {
            crossings.emplace_back(x, y, p1.z);
        }
    }
    // A horizontal line has no single x at the top or bottom, and would divide by zero below.
    if (a == 0) {
        return crossings;
    }
    for (const float y : {max.y, min.y}) {
        if (const float x = (c - b * y) / a; min.x <= x && x <= max.x) {
            crossings.emplace_back(x, y, p1.z);
        }
    }
    return crossings;
}

bool Comparator::Compare(ValueComparision comparision, float valueToTest, float targetValue) {
    switch (comparision) {
    case ValueComparision::EQUALS:
        return Approximately(valueToTest, targetValue);
    case ValueComparision::GREATER_THAN:
        return valueToTest > targetValue;
    case ValueComparision::LESS_THAN:
        return valueToTest < targetValue;
    default:
        return false;
    }
}

} // namespace tide
