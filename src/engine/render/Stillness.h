#pragma once

#include <cstdint>

namespace tide {

class SceneNode;

/// Watches a node from one drawn frame to the next, to tell when what is made from its pose is worth caching.
class Stillness {
public:
    /// Once a frame. True when the node has moved, or is seen for the first time.
    bool Observe(const SceneNode& node);
    /// Makes the next look count as a move.
    void Disturb() { _isDisturbed = true; }

    [[nodiscard]] bool IsSettled() const { return _framesUntilSettled == 0; }
    /// Changes with every move, and is never the same for two watchers.
    [[nodiscard]] std::uint64_t GetStamp() const { return _stamp; }

private:
    std::uint64_t _stamp = 0;
    std::uint32_t _poseVersion = 0;
    int _framesUntilSettled = 0;
    bool _isDisturbed = true;
};

} // namespace tide
