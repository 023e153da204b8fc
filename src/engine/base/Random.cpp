/*
 * Draws seeded numbers that all derive from `NextBits`, so the order and number of draws decide
 * what follows. One shared generator serves the static calls.
 */
#include "engine/base/Random.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {
RunLocal<RandomGenerator> generator;
}

int RandomGenerator::Range(int min, int max) {
    // Taken in 64 bits, since the span can exceed `int`.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    // The bounds may be reversed: from 5 to 2 the step is 0, 1 or 2, giving 5, 4 or 3.
    const auto step = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
    return Lerp(min, max, NextFloat());
}

float RandomGenerator::NextFloat() {
    constexpr int BITS = 24;
    // Dividing by the largest 24-bit number lets the result reach 1.
    return static_cast<float>(NextBits() >> (64 - BITS)) / ((1 << BITS) - 1);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    Vec2 point;
    // Points outside are drawn again, which keeps the spread even but varies how many draws a call
    // uses.
    do {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    } while (SqrLength(point) > 1);
    return point;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    Vec3 point;
    do {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    } while (SqrLength(point) > 1);
    return point;
}

// A counter that steps by the golden ratio, scrambled by two multiply-and-shift rounds (SplitMix64).
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

void Random::Seed(std::uint64_t seed) {
    *generator = RandomGenerator(seed);
}

RandomGenerator& Random::GetGenerator() {
    return *generator;
}

} // namespace tide
