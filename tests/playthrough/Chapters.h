#pragma once

#include <span>

namespace tide::castaway {

class Castaway;

/// A stretch of the story after the tutorial. Each begins and ends on the raft.
struct Chapter {
    const char* name;
    int act;
    double
        mostMinutes; ///< Of game time. Taking longer means that the game has become a grind, or is blocked.
    void (*play)(Castaway&);
};

std::span<const Chapter> GetChapters();

} // namespace tide::castaway
