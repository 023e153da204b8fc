/*
 * Builds the hero's animation clips in code, one function to a clip, each returning a fresh clip
 * by value. Clip lengths are in seconds, while key times are fractions of the length, from 0 to 1.
 * An Upper gives the turns of seven joints above the belt and converts to the list that a clip's
 * Pose or Hold takes; Stand and Standing add the legs and the height of the hips. Blow and Rummage
 * carry the timing that several clips for work and searching share. Nothing is kept between calls
 * except constant poses.
 */
#include "content/models/hero/HeroClips.h"

#include "content/models/hero/HeroAnimator.h"
#include "content/models/hero/HeroJoints.h"

#include <cmath>

namespace tide::hero_clips {

using namespace hero_joint;

namespace {

using Turns = std::vector<AnimationClip::JointTurn>;

/// Degrees. -x raises an arm forward, +y turns it to the hero's right and +z lifts it to his right. The elbow
/// bends by a positive angle.
struct Arm {
    Vec3 shoulder{};
    float elbow = 15;
};

/// A pose of all that is above the belt. A held tool points straight ahead when the right shoulder's x, less
/// the elbow, plus the wrist and the chest's x, comes to 0; and straight up at -90.
struct Upper {
    Vec3 chest{};
    Vec3 head{};
    Arm left{};
    Arm right{{}, 25};
    // At ease a held tool rises 40 degrees above level: shoulder 0, less elbow 25, plus wrist -15
    // and chest 0, makes -40.
    float wrist = -15;

    // Implicit, so that an Upper can be handed straight to Pose or Hold. All seven joints are
    // listed even when left at their defaults, so a pose also sets the joints that its initializer
    // leaves out. The elbows change sign here, because a negative turn about x is what folds a
    // forearm forward.
    operator Turns() const {
        return {{CHEST, chest},
                {HEAD, head},
                {ARM_LEFT, left.shoulder},
                {ELBOW_LEFT, {-left.elbow, 0, 0}},
                {ARM_RIGHT, right.shoulder},
                {ELBOW_RIGHT, {-right.elbow, 0, 0}},
                {WRIST, {wrist, 0, 0}}};
    }
};

constexpr Upper AT_EASE{};
// From the hip joint to the sole. In HeroModel.cpp the knee lies 0.34 under the hip joint and the
// foot mount 0.4 under the knee, so this must change with them.
constexpr float LEG_LENGTH = 0.74f;

/// Keys the legs bent by `bend` degrees with the left foot `stride` degrees ahead, and the hips at the height
/// that keeps the feet on the ground.
AnimationClip& Stand(AnimationClip& clip, float time, float bend, float stride = 0) {
    // The thigh at minus the bend and the knee at twice the bend shorten the leg by cos(bend), and
    // leaning it by the stride lowers the hips by a further cos(stride). For bend 22 and stride
    // 14, 0.74 * 0.927 * 0.970 = 0.666, so the hips sink by 0.074.
    const float height = LEG_LENGTH * std::cos(bend * DEG_TO_RAD) * std::cos(stride * DEG_TO_RAD);
    // The move counts from where the hips are with straight legs, so a bend and stride of 0 give a
    // move of 0. The hips' turn is keyed to zero as well, which keeps FallDead upright until he
    // topples.
    return clip.Move(HIPS, {{time, {0, height - LEG_LENGTH, 0}}})
        .Pose(time, {{HIPS, {}},
                     {THIGH_LEFT, {-bend - stride, -8, -4}},
                     {KNEE_LEFT, {2 * bend, 0, 0}},
                     {THIGH_RIGHT, {-bend + stride, 8, 4}},
                     {KNEE_RIGHT, {2 * bend, 0, 0}}});
}

/// Raises a tool, brings it down halfway through, and lets it rest there a moment.
AnimationClip Blow(float seconds, const Upper& raised, const Upper& struck) {
    AnimationClip clip = AnimationClip::Looping(seconds);
    // Ease::InCubic gathers speed into the blow. In Chop, 0.9 seconds long, the tool is up at 0.31
    // s, lands at 0.45 s and rests until 0.59 s. The time after 0.66 is left free for the way back
    // to the key at 0, and Dig puts one more pose there.
    clip.Pose(0, AT_EASE).Pose(0.34f, raised).Pose(0.5f, struck, Ease::InCubic).Pose(0.66f, struck);
    // The knees give as the blow lands: the hips go from 0.026 to 0.074 below their standing
    // height.
    Stand(clip, 0.3f, 6, 14);
    // Stand returns a reference to the local clip, but this function returns a value, so the clip
    // is copied out before the local ends.
    return Stand(clip, 0.52f, 22, 14);
}

/// Both hands busy in turn, in front of the body.
AnimationClip Rummage(const Upper& pose) {
    // Left and right swing by opposite amounts, so one hand reaches as the other draws back, with
    // the elbows a quarter of the loop apart from the shoulders. The elbows swing by 16 degrees,
    // so a pose must bend them by more than that to keep them from folding backwards; the
    // straightest ones passed in have 20.
    return AnimationClip::Looping(0.8f)
        .Hold(pose)
        .Swing(ARM_LEFT, {14, 8, 0})
        .Swing(ARM_RIGHT, {-14, 8, 0})
        .Swing(ELBOW_LEFT, {16, 0, 0}, 0.25f)
        .Swing(ELBOW_RIGHT, {-16, 0, 0}, 0.25f)
        .Swing(CHEST, {0, 6, 0})
        .Swing(HEAD, {0, 10, 0}, 0.3f);
}

// Takes the clip by value because the callers pass temporaries, and Stand's reference can't bind
// to those. The one key at 0 gives the stance for the whole clip.
AnimationClip Standing(AnimationClip clip, float bend, float stride = 0) {
    return Stand(clip, 0, bend, stride);
}

// For a body on its back: the hips are turned by -88 in FallDead and by -82 in Drown. A left arm
// lifts outward by a negative z and a right one by a positive z, so the arms lie spread, the right
// one a little past shoulder height.
constexpr Upper SPRAWLED{
    .head = {16, 28, 0}, .left = {{6, 0, -62}, 10}, .right = {{6, 0, 98}, 5}, .wrist = 85};

// The rod rises 38 degrees: -22 - 62 + 42 + 4 = -38. Cast begins and ends in this pose and HoldRod
// holds it, so a change here keeps the two joined.
constexpr Upper ROD_HELD{.chest = {4, -8, 0},
                         .head = {8, 8, 0},
                         .left = {{-35, 48, 0}, 55},
                         .right = {{-22, -18, 0}, 62},
                         .wrist = 42};

// The barrel is level: -38 - 92 + 130 + 0 = 0. Any change to the pitch of the right arm or the
// chest needs the opposite change in the wrist.
constexpr Upper MUSKET_AIMED{.chest = {0, 30, 0},
                             .head = {10, -28, 6},
                             .left = {{-82, 14, 0}, 12},
                             .right = {{-38, -30, 0}, 92},
                             .wrist = 130};

} // namespace

AnimationClip Idle() {
    const Vec3 open{1, 1, 1};
    // The blink has an open key on either side of the shut one, so the eyes change only between
    // 0.7 and 0.76, about 0.19 of the 3.2 seconds. Only their height is scaled.
    return Standing(AnimationClip::Looping(3.2f), 4)
        .Hold(AT_EASE)
        .Bob(HIPS, {0, 0.008f, 0})
        .Swing(CHEST, {2, 0, 0}, 0.5f)
        .Swing(HEAD, {2, 0, 0}, 0.15f)
        .Swing(ARM_LEFT, {0, 0, -2.5f}, 0.1f)
        .Swing(ARM_RIGHT, {0, 0, 2.5f}, 0.1f)
        .Scale(EYES, {{0.7f, open}, {0.725f, {1, 0.1f, 1}}, {0.76f, open}});
}

AnimationClip Run() {
    // Each arm swings against the leg on its own side, and the hips bob twice a loop, once for
    // each step. The head hangs from the chest and undoes most of its movement: a lean of 10 with
    // -8, a twist of 11 with -9. The knees are held at 48 and swing by 42, so they stay bent the
    // right way.
    return AnimationClip::Looping(0.56f)
        .Hold(Upper{.chest = {10, 0, 0},
                    .head = {-8, 0, 0},
                    .left = {{5, 0, -6}, 70},
                    .right = {{5, 0, 6}, 65},
                    .wrist = 10})
        .Hold({{THIGH_LEFT, {-14, 0, 0}},
               {THIGH_RIGHT, {-14, 0, 0}},
               {KNEE_LEFT, {48, 0, 0}},
               {KNEE_RIGHT, {48, 0, 0}}})
        .Swing(THIGH_LEFT, {46, 0, 0})
        .Swing(THIGH_RIGHT, {-46, 0, 0})
        .Swing(KNEE_LEFT, {42, 0, 0}, 0.22f)
        .Swing(KNEE_RIGHT, {-42, 0, 0}, 0.22f)
        .Swing(ARM_LEFT, {-48, 0, 0})
        .Swing(ARM_RIGHT, {38, 0, 0})
        .Swing(CHEST, {0, 11, 0})
        .Swing(HEAD, {0, -9, 0})
        .Bob(HIPS, {0, 0.04f, 0}, 0.25f, 2);
}

AnimationClip TreadWater() {
    // The water carries him, not his feet, so the hips are moved by a fixed depth and not through
    // Stand, which would fit their height to the ground.
    return AnimationClip::Looping(1.5f)
        .Move(HIPS, {{0, {0, -TREADING_DEPTH, 0}}})
        .Hold(Upper{.head = {-10, 0, 0}, .left = {{-70, -45, 0}, 25}, .right = {{-70, 45, 0}, 25}})
        .Hold({{HIPS, {10, 0, 0}}, {KNEE_LEFT, {45, 0, 0}}, {KNEE_RIGHT, {45, 0, 0}}})
        .Swing(ARM_LEFT, {0, -30, 0})
        .Swing(ARM_RIGHT, {0, 30, 0})
        .Swing(THIGH_LEFT, {25, 0, 0})
        .Swing(THIGH_RIGHT, {-25, 0, 0})
        .Bob(HIPS, {0, 0.03f, 0}, 0.2f);
}

AnimationClip Swim() {
    // Both arms do the same, so the spread is negated for the left one, where outward is a
    // negative z.
    const auto stroke = [](float lift, float spread, float elbow) {
        return Upper{.chest = {-8, 0, 0},
                     .head = {-42, 0, 0},
                     .left = {{lift, 0, -spread}, elbow},
                     .right = {{lift, 0, spread}, elbow}};
    };
    // The hips tip the body forward by 76 degrees, almost flat; the chest's -8 and the head's -42
    // bring the face back to 26. The arms reach ahead, sweep wide and fold in, and the loop
    // returns them to the first pose. The legs kick twice in each stroke.
    return AnimationClip::Looping(0.95f)
        .Move(HIPS, {{0, {0, -0.7f, -0.3f}}})
        .Hold({{HIPS, {76, 0, 0}},
               {THIGH_LEFT, {8, 0, -4}},
               {THIGH_RIGHT, {8, 0, 4}},
               {KNEE_LEFT, {28, 0, 0}},
               {KNEE_RIGHT, {28, 0, 0}}})
        .Pose(0, stroke(-165, 5, 5))
        .Pose(0.4f, stroke(-140, 75, 20))
        .Pose(0.7f, stroke(-50, 30, 115))
        .Swing(THIGH_LEFT, {18, 0, 0}, 0, 2)
        .Swing(THIGH_RIGHT, {-18, 0, 0}, 0, 2)
        .Swing(KNEE_LEFT, {22, 0, 0}, 0.2f, 2)
        .Swing(KNEE_RIGHT, {-22, 0, 0}, 0.2f, 2)
        .Bob(HIPS, {0, 0.04f, 0.05f}, 0.25f);
}

AnimationClip ScanHorizon() {
    // The head adds a third of the chest's turn, so a yaw of -32 takes the gaze to about -43.
    const auto gaze = [](float yaw) {
        return Upper{.chest = {4, yaw, 0}, .head = {-6, yaw / 3, 0}, .left = {{-128, 22, 0}, 62}};
    };
    // The equal keys at 0.25 and 0.4 make him pause on the first side for 0.6 seconds.
    return AnimationClip::Once(4)
        .Pose(0, gaze(0))
        .Pose(0.25f, gaze(-32))
        .Pose(0.4f, gaze(-32))
        .Pose(0.75f, gaze(32));
}

AnimationClip Stretch() {
    // The lean goes into the chest and again into the head that it carries, so a lean of 10 tilts
    // the head by 20.
    const auto reach = [](float lean) {
        return Upper{.chest = {-10, 0, lean},
                     .head = {-14, 0, lean},
                     .left = {{-165, 0, -32}, 10},
                     .right = {{-165, 0, 32}, 10}};
    };
    return AnimationClip::Once(2.6f)
        .Pose(0, AT_EASE)
        .Pose(0.25f, reach(0))
        .Pose(0.48f, reach(10))
        .Pose(0.72f, reach(-10))
        .Pose(1, AT_EASE);
}

AnimationClip ScratchHead() {
    return AnimationClip::Once(2)
        .Hold(Upper{.chest = {0, 0, 3}, .head = {8, 12, 10}, .left = {{-135, -25, 0}, 85}})
        .Swing(ELBOW_LEFT, {9, 0, 0}, 0, 7);
}

AnimationClip Throw() {
    constexpr float SECONDS = 0.6f;
    // The fraction of the clip at which the hook flies: 0.3 / 0.6 = 0.5. The poses are timed from
    // it and follow a change of RELEASE_SECONDS, as long as RELEASE * 1.1 stays below the last key
    // at 1.
    constexpr float RELEASE = hero_animation::RELEASE_SECONDS / SECONDS;
    const Upper woundUp{
        .chest = {-12, 38, 0}, .head = {0, -32, 0}, .left = {{-70, 0, 0}, 20}, .right = {{-165, 0, 30}, 70}};
    const Upper released{
        .chest = {14, -22, 0}, .head = {-12, 20, 0}, .left = {{10, 0, -12}, 50}, .right = {{-115, 15, 0}, 8}};
    const Upper watching{
        .chest = {10, -14, 0}, .head = {-8, 14, 0}, .left = {{-30, 35, 0}, 60}, .right = {{-78, 5, 0}, 15}};
    // The arm is wound up at 0.325 and fully out at 0.55, so the hook leaves at 0.5 while the arm
    // is still speeding up.
    return Standing(AnimationClip::Once(SECONDS), 12, 18)
        .Pose(0, AT_EASE)
        .Pose(RELEASE * 0.65f, woundUp)
        .Pose(RELEASE * 1.1f, released, Ease::InQuad)
        .Pose(1, watching);
}

AnimationClip PullRope() {
    // Swing works on the joint's own turn, where a negative x bends an elbow further. As the left
    // arm is drawn back by 30 its elbow folds by 36, and the right side does the reverse. The pose
    // bends the elbows by 48, more than that swing, so they don't fold backwards.
    return Standing(AnimationClip::Looping(0.45f), 16, 20)
        .Hold(Upper{.chest = {-10, 0, 0},
                    .head = {12, 0, 0},
                    .left = {{-42, 32, 0}, 48},
                    .right = {{-42, -32, 0}, 48}})
        .Swing(ARM_LEFT, {30, 0, 0})
        .Swing(ARM_RIGHT, {-30, 0, 0})
        .Swing(ELBOW_LEFT, {-36, 0, 0}, 0.08f)
        .Swing(ELBOW_RIGHT, {36, 0, 0}, 0.08f)
        .Swing(CHEST, {0, -13, 0})
        .Swing(HEAD, {0, 11, 0});
}

AnimationClip Cast() {
    constexpr float SECONDS = 0.75f;
    // 0.3 / 0.75 = 0.4, which puts the rod back at 0.26 and out at 0.46, just after the bobber
    // flies.
    constexpr float RELEASE = hero_animation::RELEASE_SECONDS / SECONDS;
    const Upper back{.chest = {-10, 20, 0},
                     .head = {0, -18, 0},
                     .left = {{-80, 45, 0}, 60},
                     .right = {{-115, 0, 10}, 70},
                     .wrist = 50};
    const Upper out{
        .chest = {14, -12, 0}, .left = {{-50, 42, 0}, 35}, .right = {{-62, -10, 0}, 20}, .wrist = 55};
    // The bend and stride are those of HoldRod, and the last pose is the one it holds, so the
    // waiting rod can follow the cast without a jump.
    return Standing(AnimationClip::Once(SECONDS), 8, 12)
        .Pose(0, ROD_HELD)
        .Pose(RELEASE * 0.65f, back)
        .Pose(RELEASE * 1.15f, out, Ease::InQuad)
        .Pose(1, ROD_HELD);
}

AnimationClip HoldRod() {
    return Standing(AnimationClip::Looping(2.6f), 8, 12)
        .Hold(ROD_HELD)
        .Swing(WRIST, {2.5f, 0, 0})
        .Swing(CHEST, {1.5f, 0, 0}, 0.3f);
}

AnimationClip Reel() {
    Upper straining = ROD_HELD;
    // Leaning the chest from 4 back to -14 takes the rod with it, from 38 to 56 degrees above
    // level.
    straining.chest.x = -14;
    return Standing(AnimationClip::Looping(0.6f), 18, 18)
        .Hold(straining)
        .Swing(CHEST, {5, 0, 0})
        .Swing(ARM_LEFT, {10, 0, 0}, 0, 2)
        .Swing(ELBOW_LEFT, {18, 0, 0}, 0.25f, 2);
}

AnimationClip Chop() {
    // A swing from the side: the chest turns through 66 degrees, and the head turns against it to
    // keep facing the work. The tool goes from -105 - 70 + 25 - 6 = -156, tipped back past
    // upright, to -62 - 12 + 45 + 16 = -13, a little above level.
    return Blow(0.9f,
                {.chest = {-6, 48, 0},
                 .head = {0, -40, 0},
                 .left = {{-85, 55, 0}, 45},
                 .right = {{-105, 20, 10}, 70},
                 .wrist = 25},
                {.chest = {16, -18, 0},
                 .head = {-6, 16, 0},
                 .left = {{-52, 45, 0}, 25},
                 .right = {{-62, -5, 0}, 12},
                 .wrist = 45});
}

AnimationClip Mine() {
    // An overhead blow: the chest hardly turns but pitches from -14 to 30. The tool lands at -62 -
    // 10 + 56 + 30 = 14, pointing slightly down.
    return Blow(0.9f,
                {.chest = {-14, 8, 0},
                 .head = {4, 0, 0},
                 .left = {{-140, 25, 0}, 35},
                 .right = {{-150, 0, 8}, 35},
                 .wrist = 35},
                {.chest = {30, -6, 0},
                 .head = {-12, 0, 0},
                 .left = {{-58, 36, 0}, 15},
                 .right = {{-62, -22, 0}, 10},
                 .wrist = 56});
}

AnimationClip Dig() {
    // The large wrist angles point the tool downward: 5 - 95 + 122 + 4 = 36 here, and 48 when
    // sunk. The toss lifts it to -14.
    const Upper poised{
        .chest = {4, 18, 0}, .left = {{-50, 35, 0}, 45}, .right = {{5, -15, 0}, 95}, .wrist = 122};
    const Upper sunk{
        .chest = {28, 5, 0}, .left = {{-52, 32, 0}, 10}, .right = {{-30, -15, 0}, 45}, .wrist = 95};
    const Upper tossed{
        .chest = {-4, -30, 0}, .left = {{-70, 25, 0}, 40}, .right = {{-35, -20, 0}, 50}, .wrist = 75};
    // The toss at 0.86 comes after Blow's rest, which ends at 0.66, and before the loop is back at
    // ease.
    return Blow(1.15f, poised, sunk).Pose(0.86f, tossed);
}

AnimationClip Slash() {
    return Blow(0.65f,
                {.chest = {-4, 35, 0},
                 .head = {0, -30, 0},
                 .left = {{-35, 0, -15}, 45},
                 .right = {{-125, 35, 20}, 55},
                 .wrist = 30},
                {.chest = {16, -32, 0},
                 .head = {-6, 28, 0},
                 .left = {{20, 0, -20}, 35},
                 .right = {{-55, -25, 0}, 10},
                 .wrist = 58});
}

AnimationClip Gather() {
    // Goes down and up without the rest that Blow makes at the bottom. At 0.5 the hips are 0.179
    // below their standing height, against 0.011 at the start.
    AnimationClip clip = AnimationClip::Looping(0.8f);
    clip.Pose(0, AT_EASE)
        .Pose(0.5f, Upper{.chest = {52, 12, 0},
                          .head = {-20, 0, 0},
                          .left = {{-78, 0, 0}, 8},
                          .right = {{-20, 0, 15}, 55}});
    Stand(clip, 0, 6, 8);
    return Stand(clip, 0.5f, 40, 8);
}

AnimationClip SearchChest() {
    return Standing(Rummage({.chest = {32, 0, 0}, .left = {{-80, 12, 0}, 25}, .right = {{-80, -12, 0}, 25}}),
                    20, 8);
}

AnimationClip SearchGround() {
    return Standing(Rummage({.chest = {45, 0, 0},
                             .head = {-12, 0, 0},
                             .left = {{-78, 8, 0}, 20},
                             .right = {{-78, -8, 0}, 20}}),
                    48, 10);
}

AnimationClip PickLock() {
    return Standing(Rummage({.chest = {16, 0, 0},
                             .head = {-8, 0, 12},
                             .left = {{-50, 30, 0}, 60},
                             .right = {{-50, -30, 0}, 60}}),
                    18, 12);
}

AnimationClip SearchAfloat() {
    // No stance is added, since Stand would key the hips at a height that suits feet on the
    // ground.
    return Rummage({.chest = {14, 0, 0},
                    .head = {10, 0, 0},
                    .left = {{-100, 10, 0}, 20},
                    .right = {{-100, -10, 0}, 20}});
}

AnimationClip CarryMusket() {
    // Lists its joints one by one, because an Upper would key the chest and the head too. The
    // elbows are therefore the joints' own turns, negative when bent.
    return AnimationClip::Looping(1).Hold({{ARM_LEFT, {-38, 8, 0}},
                                           {ELBOW_LEFT, {-62, 0, 0}},
                                           {ARM_RIGHT, {-28, -58, 0}},
                                           {ELBOW_RIGHT, {-48, 0, 0}},
                                           {WRIST, {52, 0, 0}}});
}

// The weapons' hits land half a second after the start, the bow's a little later.
AnimationClip Strike() {
    const Upper raised{.chest = {-8, 42, 0},
                       .head = {0, -36, 0},
                       .left = {{-55, 0, -10}, 60},
                       .right = {{-125, 15, 20}, 75},
                       .wrist = 50};
    const Upper struck{.chest = {18, -32, 0},
                       .head = {-10, 28, 0},
                       .left = {{25, 0, -15}, 60},
                       .right = {{-85, 18, 0}, 5},
                       .wrist = 80};
    // The blow lands at 0.64 * 0.75 = 0.48 s and the pose is held to 0.6 s, across the moment of
    // the hit. A new length needs new fractions to keep that.
    return AnimationClip::Once(0.75f)
        .Pose(0, AT_EASE)
        .Pose(0.44f, raised)
        .Pose(0.64f, struck, Ease::InCubic)
        .Pose(0.8f, struck)
        .Pose(1, AT_EASE);
}

AnimationClip FireMusket() {
    Upper recoil = MUSKET_AIMED;
    recoil.chest.x = -16;
    // The two equal keys keep the aim still until 0.405 s; the kick peaks at 0.477 s, and
    // Ease::OutCubic makes it start fast. The chest's -16 alone throws the barrel up by 16
    // degrees.
    return AnimationClip::Once(0.9f)
        .Pose(0, MUSKET_AIMED)
        .Pose(0.45f, MUSKET_AIMED)
        .Pose(0.53f, recoil, Ease::OutCubic)
        .Pose(1, MUSKET_AIMED);
}

AnimationClip ShootBow() {
    // Only the arm on the string differs between the poses, so the bow keeps still. It stands
    // upright at -88 - 2 + 0 + 0 = -90, which the wrist's default of -15 would spoil. The head's
    // 50 nearly undoes the chest's -55, so he faces his target while his body is side-on.
    const auto aim = [](Arm stringArm) {
        return Upper{.chest = {0, -55, 0},
                     .head = {4, 50, 0},
                     .left = stringArm,
                     .right = {{-88, 42, 0}, 2},
                     .wrist = 0};
    };
    const Upper drawn = aim({{-55, 55, 0}, 105});
    return AnimationClip::Once(0.85f)
        .Pose(0, aim({{-85, 75, 0}, 10}))
        .Pose(0.42f, drawn)
        .Pose(0.5f, drawn)
        .Pose(0.58f, aim({{-60, -10, 0}, 100}), Ease::OutCubic);
}

AnimationClip Flinch() {
    const Upper reeling{
        .chest = {-20, 10, 0}, .head = {-16, 0, 8}, .left = {{-35, 0, -30}, 60}, .right = {{-30, 0, 30}, 60}};
    // Starts in the full recoil with nothing leading up to it, so the hit shows at once, and keeps
    // it for 0.14 s.
    return AnimationClip::Once(0.4f).Pose(0, reeling).Pose(0.35f, reeling).Pose(1, AT_EASE);
}

AnimationClip FallDead() {
    const Upper swaying{
        .chest = {22, 0, 6}, .head = {25, 0, 10}, .left = {{-20, 0, 0}, 10}, .right = {{-20, 0, 0}, 10}};
    const Upper toppling{
        .chest = {8, 0, 0}, .head = {15, 0, 0}, .left = {{-80, 0, -35}, 25}, .right = {{-70, 0, 35}, 25}};
    const Vec3 down{0, -0.61f, -0.25f};
    AnimationClip clip = AnimationClip::Once(1.2f);
    // Keys the hips upright at 0.3, so that they tip over only between there and 0.64.
    Stand(clip, 0.3f, 24);
    // The hips hit the ground at 0.64, bounce by 0.07 and settle at the same height at 0.85. The
    // legs are still up at 0.7, after the back has landed, and come to rest last, at 0.95.
    return clip.Pose(0, AT_EASE)
        .Pose(0.3f, swaying)
        .Pose(0.62f, toppling)
        .Pose(0.85f, SPRAWLED)
        .Move(HIPS, {{0.64f, down, Ease::InQuad},
                     {0.74f, down + Vec3(0, 0.07f, 0), Ease::OutQuad},
                     {0.85f, down, Ease::InQuad}})
        .Turn(HIPS, {{0.64f, {-88, 0, 0}, Ease::InQuad}})
        .Pose(0.7f, {{THIGH_LEFT, {-40, 0, -10}}, {THIGH_RIGHT, {-28, 0, 10}}})
        .Pose(0.95f, {{THIGH_LEFT, {-14, -20, -16}},
                      {KNEE_LEFT, {34, 0, 0}},
                      {THIGH_RIGHT, {2, 20, 12}},
                      {KNEE_RIGHT, {4, 0, 0}}})
        .Scale(EYES, {{0.3f, {1, 0.15f, 1}}});
}

AnimationClip Drown() {
    const Upper flailing{.head = {-25, 0, 0}, .left = {{-165, 0, -20}, 15}, .right = {{-150, 0, 25}, 25}};
    // He sinks until 0.35, then rises as he tips onto his back; height, turn and sprawl all arrive
    // at 0.9. The empty turn at 0.3 keeps him upright until then. The legs need a Pose of their
    // own, as an Upper stops at the belt.
    return AnimationClip::Once(1.8f)
        .Move(HIPS, {{0, {0, -1, 0}}, {0.35f, {0, -1.6f, 0}}, {0.9f, {0, -0.7f, 0}}})
        .Turn(HIPS, {{0.3f, {}}, {0.9f, {-82, 0, 0}}})
        .Pose(0.2f, flailing)
        .Pose(0.9f, SPRAWLED)
        .Pose(0.9f, {{THIGH_LEFT, {0, 0, -14}}, {KNEE_LEFT, {25, 0, 0}}, {THIGH_RIGHT, {6, 0, 12}}})
        .Scale(EYES, {{0.4f, {1, 0.15f, 1}}});
}

} // namespace tide::hero_clips
