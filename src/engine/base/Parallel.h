#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tide {

/// Calls `work` with each index below `count`, on all the cores, and returns when all is done. The work must
/// not throw, and must leave the scene, the assets and the log alone.
template <class Work> void RunInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        helpers.emplace_back(takeTurns);
    }
    takeTurns();
}

} // namespace tide
