#pragma once

namespace tide {

class MeshKit;
class SceneNode;

/// How many kinds of floor there are; neighbouring cells should differ.
inline constexpr int RAFT_FLOOR_VARIANTS = 3;

/// One cell of raft, two units square about the origin with its deck at y = 0: uneven planks lashed to logs.
void BuildRaftFloor(MeshKit& kit, int variant);
/// The same after a shark has been at it.
void BuildBrokenRaftFloor(MeshKit& kit);

/// Adds a floor with the foam that laps round it, and returns its node.
SceneNode& AddRaftFloor(SceneNode& parent, int variant);
SceneNode& AddBrokenRaftFloor(SceneNode& parent);

} // namespace tide
