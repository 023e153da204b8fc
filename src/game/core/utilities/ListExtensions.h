#pragma once

#include "game/core/utilities/Randomizer.h"

#include <utility>
#include <vector>

namespace tide {

/// Random picks from a list, which must not be empty.
class ListExtensions {
public:
    template <class T> static T Random(const std::vector<T>& list) { return list.at(DrawBelow(list.size())); }

    template <class T> static T RemoveRandom(std::vector<T>& list) {
        const std::size_t index = DrawBelow(list.size());
        T taken = std::move(list.at(index));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return taken;
    }

    /// Not a fair shuffle: every element from the third on ends in another place, and two stay as they are.
    template <class T> static void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 2;) {
            std::swap(list[DrawBelow(i)], list[i]);
        }
    }

private:
    static std::size_t DrawBelow(std::size_t count) {
        return static_cast<std::size_t>(Randomizer::Range(0, static_cast<int>(count)));
    }
};

} // namespace tide
