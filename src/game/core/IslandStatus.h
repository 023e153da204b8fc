#pragma once

namespace tide {

/// Whether the hero may visit an island. The names of failures serve as text keys.
enum class IslandStatus : int {
    Success = 0,
    NotEnoughIngredients = 1,
    NotEnoughEnergy = 2,
    NotEnoughRequiredItems = 3,
    WrongLocation = 4,
    AlreadyThere = 5, ///< The hero stands on that island: there is nowhere to go.
};

} // namespace tide
