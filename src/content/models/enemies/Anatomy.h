#pragma once

#include "content/models/MeshKit.h"
#include "engine/animation/AnimationClip.h"

#include <string>

namespace tide {

class AnimatorController;
class AnimatorLayer;

/// The parameters of every enemy's animator.
namespace enemy_animation {
inline constexpr const char* SPEED = "speed"; ///< 0 at rest, 1 at a stroll, more in a charge.
inline constexpr const char* DAMAGE = "damage";
inline constexpr const char* ATTACK = "attack";
/// Breaks off a blow that can no longer land, back to moving.
inline constexpr const char* CALL_OFF = "callOff";
inline constexpr const char* BITING = "biting";
inline constexpr const char* DEAD = "dead";
inline constexpr const char* GONE = "gone";
} // namespace enemy_animation

/// The state of every enemy's animator in which it falls and lies dead.
inline constexpr const char* DEAD_STATE = "Dead";

/// The node of a figure's solids.
inline constexpr const char* BULK = "Bulk";

/// A slice across a body that lies along z.
struct Rib {
    float z = 0;
    float halfWidth = 0;
    float halfHeight = 0;
    float y = 0;
};

/// A skin over ribs that are listed from the tail to the nose.
MeshKit::Part Trunk(MeshKit& kit, const std::vector<Rib>& ribs, Color back, Color belly, int sides = 8);
/// An upright plate whose outline is given in z and y: a fin, a crest, a keel.
MeshKit::Part Crest(MeshKit& kit, std::vector<Vec2> outline, float thickness, Color color);
/// A pair of eyes; `right` is the place of one, and `gaze` where it looks.
void Eyes(MeshKit& kit, Vec3 right, Vec3 gaze, float radius, Color white);

/// Hangs the moving parts of one kind of figure, whose name keeps its meshes apart from the others'.
struct Skeleton {
    std::string kind;

    SceneNode& AddJoint(SceneNode& parent, const std::string& name, Vec3 position,
                        const MeshKit::Recipe& recipe) const;
    /// Adds `name` + "Right" as given, and `name` + "Left" as its mirror image.
    std::array<SceneNode*, 2> AddPair(SceneNode& parent, const std::string& name, Vec3 right,
                                      const MeshKit::Recipe& recipe) const;
};

/// What every enemy can do. All of them have a joint called "Body" on which the rest hangs.
struct EnemyClips {
    AnimationClip idle;
    AnimationClip stroll;
    AnimationClip charge;
    AnimationClip attack;
    AnimationClip death;
};

/// Gives the controller the common parameters and states, and returns the layer that has them. Its first
/// state is the figure's arrival, from `arrivalDepth` below its place.
AnimatorLayer& AuthorEnemyAnimator(AnimatorController& controller, const EnemyClips& clips,
                                   float arrivalDepth);

/// The node that arrives, flinches and sinks away, for the "Body" to be added to.
SceneNode& AddFigure(SceneNode& root, const char* animator, float scale);

/// One upright round solid of a figure: x and z from its place, and radius, in metres whatever its scale.
struct Bulk {
    float x = 0;
    float z = 0;
    float radius = 0;
};
/// Solids standing where the figure is drawn, `height` tall, so that the hero is stopped at its body and not
/// at its middle alone. Its own walk keeps to its controller. They go when it dies. The foremost must end
/// short of where a chase stops, less the hero's body, or it never comes near enough to strike him.
void AddBulk(SceneNode& figure, float height, std::initializer_list<Bulk> solids);

} // namespace tide
