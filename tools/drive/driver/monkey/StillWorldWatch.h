#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tide {

/// Watches a world that a lesson's card stills: while it stands still, nobody is harmed. The hero loses no
/// health, no creature is struck, no piece of the raft is bitten, and nothing he holds or wears is worn. What
/// the player does himself (eating, a bandage, a repair) may still raise a count.
class StillWorldWatch {
public:
    /// After each frame: a count that fell since the last frame of a still world.
    [[nodiscard]] std::optional<std::string> FindHarm();

private:
    struct Count {
        const void* whose = nullptr; ///< Two creatures may share a path.
        std::string what;
        int value = 0;
    };

    [[nodiscard]] static std::vector<Count> Take();

    std::vector<Count> _counts; ///< Taken at the last still frame; empty while the world moves.
    bool _isStill = false;
};

} // namespace tide
