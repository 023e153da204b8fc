#pragma once

#include "game/data/models/hero/HeroEnums.h"

#include <optional>
#include <string>

namespace tide {

/// Watches the heat and the cold that the hero feels: never more than the weather at its worst lets through
/// what he wears, so that a coat put on warms him then and not at the next part of the day. A change of sea
/// or of clothes is given a moment to be felt.
class FeltWeatherWatch {
public:
    static constexpr double MOMENT_SECONDS = 1;

    /// After each frame: heat or cold felt through clothes that should keep it out, once it has lasted.
    [[nodiscard]] std::optional<std::string> FindFeltThroughClothes();

private:
    struct Felt {
        HeroStatType level;
        HeroStatType resistance;
        double since = -1; ///< Game time when it was first felt too much; below 0 while it is not.
    };

    [[nodiscard]] static std::optional<std::string> DescribeExcess(const Felt& felt);

    Felt _heat{HeroStatType::Heat, HeroStatType::ResistHot};
    Felt _cold{HeroStatType::Cold, HeroStatType::ResistCold};
};

} // namespace tide
