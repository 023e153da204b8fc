#pragma once

namespace tide {

class MeshKit;
class SceneNode;

/// How many kinds of floor there are; neighbouring cells should differ.
inline constexpr int RAFT_FLOOR_VARIANTS = 3;

/// The better floors are the same planks in a frame: of spars bound with rope, or of riveted iron.
enum class FloorGrade { Plank, Lashed, Ironclad };

/// One cell of raft after a shark has been at it.
void BuildBrokenRaftFloor(MeshKit& kit);

/// Adds one cell of raft, two units square about the origin with its deck at y = 0: uneven planks lashed to
/// logs. Returns its node, whose child carries the logs and the foam that laps round them.
SceneNode& AddRaftFloor(SceneNode& parent, int variant, FloorGrade grade = FloorGrade::Plank);
SceneNode& AddBrokenRaftFloor(SceneNode& parent, FloorGrade grade = FloorGrade::Plank);

} // namespace tide
