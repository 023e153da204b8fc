#pragma once

#include <map>
#include <set>
#include <string>

namespace tide {

/// The kinds of thing whose solids still stand out past what is drawn of them, each with the farthest, in
/// metres, that they may stand out until they are fitted. No other kind may stand out at all.
// clang-format off
inline const std::map<std::string, float> SOLIDS_STILL_TO_FIT = {
    {"BeachedCargo", 0.35f}, {"Crag", 0.37f}, {"Dolmen", 0.43f}, {"EntranceToIslandGullRock", 0.31f},
    {"FallenPillar", 0.31f}, {"GreatShell", 0.29f}, {"HullRibs", 0.75f}, {"IceShards", 0.28f},
    {"Iceberg", 0.52f}, {"IceboundShip", 0.36f}, {"Lookout", 0.33f}, {"Rowboat", 0.27f}, {"SeaStack", 0.49f},
    {"ShadeTree", 0.32f}, {"Thicket", 0.30f}, {"WhaleBones", 0.41f}, {"Wreck", 0.36f}};
// clang-format on

/// The kinds of thing whose solids still leave a notch or an inside corner, between their own round solids or
/// against a wall or a gate, that wedges a hero who walks into it aside of its middle, or that hold him where
/// nothing of them is drawn within his reach. No other kind may.
inline const std::set<std::string> SOLIDS_STILL_WEDGING = {
    "BasaltColumns", "Crater", "FallenPillar", "HullRibs",  "IceShards", "Iceberg", "LairFence",
    "Palisade",      "Rock",   "Tug",          "VaultGate", "Wreck",     "gate",    "gate_lair"};

} // namespace tide
