#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace tide {

/// A value that runs in straight lines from key to key, and holds still beyond the first and the last.
template <class T> struct Keyframes {
    struct Key {
        float position;
        T value;
    };

    std::vector<Key> keys; ///< By rising position.

    [[nodiscard]] T Evaluate(float position) const {
        if (keys.empty()) {
            return T{};
        }
        const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
        if (next == keys.begin() || next == keys.end()) {
            return next == keys.begin() ? keys.front().value : keys.back().value;
        }
        const Key& last = *std::prev(next);
        return Lerp(last.value, next->value, InverseLerp(last.position, next->position, position));
    }
};

using Gradient = Keyframes<Color>;

} // namespace tide
