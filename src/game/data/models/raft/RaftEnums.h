#pragma once

namespace tide {

/// The role of a construction on the raft.
enum class ConstructionType : int {
    Default = 0,
    Base = 1, ///< A floor, which carries the others.
    WorkStation = 2,
    Storage = 3,
    Net = 4,
    Wall = 5,
    Anchor = 6,
};

/// Where a recipe is made and what comes of it. The names are part of text keys.
enum class RecipeType : int {
    Raft = 0,        ///< Builds a part of the raft.
    WorkStation = 1, ///< Builds a workstation.
    Item = 2,        ///< Crafted by hand.
    ItemInWorkStation = 3,
    Special = 4,
};

} // namespace tide
