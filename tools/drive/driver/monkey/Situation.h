#pragma once

#include "drive/driver/Survey.h"
#include "engine/base/Random.h"

// What the monkey and its watchdog want to know of the running game. Nothing here changes it.

namespace tide {

class Selectable;

/// Null while the game loads, and between scenes.
SceneNode* FindHero();

/// No window, popup or tutorial card is open, but for a speech bubble.
bool IsNothingOpen();
bool IsBuilding();
/// The developer's window or log is open: its cheats and its messages are no part of play.
bool IsDeveloperToolOpen();
/// The developer's log and its button, which keep their own words and lie over everything while shown.
bool IsDeveloperTool(const UiItem& item);
/// The advertising client's card plays over the whole game, which no tap or key reaches until it closes.
bool IsAdvertisementPlaying();
/// A tutorial is under way: it may hold the game until the player does as he is shown.
bool IsBeingTaught();
/// The hero is there, nothing is open, and he is not building.
bool IsAtLarge();
/// He stands at the raft's edge and faces the open sea.
bool CanCastRod();
bool IsSwimming();

/// Greyed, tinted or faded as a control that cannot be used is drawn: its face tinted or grey, or a group
/// over it that greys it, unless one nearer keeps its colours.
bool IsDrawnPale(const Selectable& control);

/// Whether the hero is on the move, walking, pushed or falling.
bool IsMoving();
/// The game's own walks, to what a tap chose or up to the enemy that the weapon button was pressed for. They
/// run on until they arrive, whatever comes to hold touch meanwhile, and wait on while something else holds
/// the hero still, as his hands at loot within reach do.
bool IsWalkedToAGoal();

/// For the log: the hero's place and state, and what is open.
std::string DescribeSituation();

/// Up to `count` random controls that a tap would reach, of those whose paths end so. Never the one that
/// quits.
std::vector<UiItem> PickControls(RandomGenerator& random, std::size_t count,
                                 std::string_view pathSuffix = {});

template <class Choices> auto PickFrom(const Choices& choices, RandomGenerator& random) {
    return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(std::size(choices))))];
}

} // namespace tide
