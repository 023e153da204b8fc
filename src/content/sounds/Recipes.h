/*
 * Declares one function for each sound, which mixes it into samples the caller provides. The
 * length of a cue is set where its clip is registered, while the loops have theirs here, shared by
 * recipe and registration.
 */
#pragma once

#include <span>

/// How each sound of the game is made.
namespace tide::sounds {

using Samples = std::span<float>;

// Cues

void Click(Samples samples);
void RestoreHealth(Samples samples);
void RestoreWater(Samples samples);
void RestoreFood(Samples samples);
void FishingStart(Samples samples);
void FishingSuccess(Samples samples);
void FishingFail(Samples samples);
void HookStarted(Samples samples);
void HookEnded(Samples samples);
void ToolPick(Samples samples);
void ToolAxe(Samples samples);
void ToolShovel(Samples samples);
void ConstructionAdded(Samples samples);
void ConstructionRemoved(Samples samples);

// Loops

inline constexpr float SEA_SECONDS = 20;
inline constexpr float RAIN_SECONDS = 8;
// The score is stretched over this time, so changing it changes the tempo.
inline constexpr float MUSIC_SECONDS = 48;

void Sea(Samples samples);
void Rain(Samples samples);
void Music(Samples samples);

} // namespace tide::sounds
