#pragma once

#include "game/core/utilities/Randomizer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tide {

/// Consecutive ranges of given sizes, each standing for a value: a weighted choice, or the parts of a day.
template <class T> class DistributionCurve {
public:
    explicit DistributionCurve(float maxEdge = 0) : _maxEdge(std::max(maxEdge, 0.0f)) {}

    void AddBucket(float size, T data) {
        _curve.push_back({size, GetLastEdge() + size, std::move(data)});
        _maxEdge = std::max(_maxEdge, GetLastEdge());
    }

    /// The value of the bucket that holds `target`, upper edge included; the default value past the last
    /// bucket. Throws for a target outside 0 to the maximum edge.
    T GetResult(float target, bool removeAfter = false) {
        if (_curve.empty()) {
            return T{};
        }
        if (target < 0 || target > _maxEdge) {
            throw std::out_of_range("target");
        }
        const auto bucket = std::ranges::lower_bound(_curve, target, {}, &Bucket::edge);
        if (bucket == _curve.end()) {
            return T{};
        }
        T data = bucket->data;
        if (removeAfter) {
            _curve.erase(bucket);
            RecomputeEdges();
        }
        return data;
    }

    T GetProbabilityResult(bool removeAfter = false) {
        return _curve.empty() ? T{} : GetResult(Randomizer::Range(0.0f, GetLastEdge()), removeAfter);
    }

    /// Fills the gap up to the maximum edge with a bucket of the default value.
    void PaddToMax() {
        if (const float gap = _maxEdge - GetLastEdge(); gap > 0) {
            AddBucket(gap, T{});
        }
    }

private:
    struct Bucket {
        float size;
        float edge; ///< The sum of the sizes up to and including this one.
        T data;
    };

    [[nodiscard]] float GetLastEdge() const { return _curve.empty() ? 0 : _curve.back().edge; }

    void RecomputeEdges() {
        float edge = 0;
        for (Bucket& bucket : _curve) {
            bucket.edge = edge += bucket.size;
        }
    }

    std::vector<Bucket> _curve;
    float _maxEdge;
};

} // namespace tide
