/*
 * Draws random values from a range; the whole-number draw accepts its ends in either order.
 */
#include "game/data/models/BexelRange.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <limits>

namespace tide {

int BexelRange::GetRandom() const {
    const auto [low, high] = std::minmax(min, max);
    const bool hasRoomAbove = high < std::numeric_limits<int>::max();
    // Ends 5 and 2 give Range(2, 6); the largest int stays as it is, since adding one would
    // overflow.
    return Random::Range(low, hasRoomAbove ? high + 1 : high);
}

float BexelRangef::GetRandom() const {
    return Random::Range(min, max);
}

} // namespace tide
