#pragma once

namespace tide {

/// What the player is doing: playing, or one of the stages of building. Several combine into a mask.
enum class GameMode : int {
    None = 0,
    MainGamePlay = 1,
    ConstructionsStore = 2,
    ConstructionsDrag = 4,
    ConstructionsWorldMove = 8,
};

constexpr GameMode operator|(GameMode a, GameMode b) {
    return static_cast<GameMode>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool SharesBit(GameMode a, GameMode b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// The stages of building, in which the hero is not steered.
inline constexpr GameMode BUILDING_MODES =
    GameMode::ConstructionsStore | GameMode::ConstructionsDrag | GameMode::ConstructionsWorldMove;

} // namespace tide
