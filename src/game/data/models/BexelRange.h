#pragma once

namespace tide {

/// A span of whole numbers, both ends included.
struct BexelRange {
    int min = 0;
    int max = 0;

    [[nodiscard]] int GetRandom() const;
    [[nodiscard]] bool Contains(int value) const { return min <= value && value <= max; }
};

/// A span of real numbers, both ends included.
struct BexelRangef {
    float min = 0;
    float max = 0;

    [[nodiscard]] float GetRandom() const;
};

} // namespace tide
