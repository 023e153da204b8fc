#pragma once

namespace tide {

/// Which parts of the game a process belongs to. They decide whether its time is scaled, and what pauses it.
enum class ProcessFlag : int {
    None = 0,
    Independent = 1,
    MainGameplay = 2,
    Construction = 4,
    UI = 8,
    Player = 16,
    Enemy = 32,
    All = 0x7FFFFFFF,
};

constexpr ProcessFlag operator|(ProcessFlag a, ProcessFlag b) {
    return static_cast<ProcessFlag>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr ProcessFlag Without(ProcessFlag flags, ProcessFlag removed) {
    return static_cast<ProcessFlag>(static_cast<int>(flags) & ~static_cast<int>(removed));
}

constexpr bool SharesBit(ProcessFlag a, ProcessFlag b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// What stands still behind the shop, a tutorial popup or the hero's death.
inline constexpr ProcessFlag GAMEPLAY_PROCESSES =
    ProcessFlag::MainGameplay | ProcessFlag::Player | ProcessFlag::Enemy;

} // namespace tide
