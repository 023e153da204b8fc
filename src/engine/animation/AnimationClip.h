#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// A movement of named nodes below an animator; the empty name is the animator's own node. Every value is
/// relative to the node's rest pose, the one it was built in, and every time is a share of the clip, 0 to 1.
///
///     AnimationClip::Looping(0.7f).Swing("LegLeft", {35, 0, 0}).Swing("LegRight", {-35, 0, 0});
///     AnimationClip::Once(0.6f)
///         .Pose(0.4f, {{"Arm", {-150, 0, 0}}, {"Chest", {-10, 25, 0}}})
///         .Pose(0.6f, {{"Arm", {-30, 0, 0}}, {"Chest", {20, -15, 0}}}, Ease::InCubic)
///         .Rest(1);
///
/// A looping clip runs from its last key round to its first. Any other starts from rest, unless it has a key
/// at 0, and holds its last key.
class AnimationClip {
public:
    enum class Channel { Position, Rotation, Scale };

    struct Key {
        float time = 0;
        Vec3 value;
        Ease ease = Ease::InOutSine; ///< Of the way to this key.
    };

    struct JointTurn {
        std::string_view node;
        Vec3 degrees;
    };

    struct Wave {
        Vec3 amplitude;
        float phase = 0;
        int cycles = 1;
    };

    /// One channel of one node. Values are offsets, so that zero is rest for scales too.
    struct Track {
        std::string node;
        Channel channel = Channel::Rotation;
        std::vector<Key> keys; ///< By time.
        std::vector<Wave> waves;
    };

    /// No movement and no length.
    AnimationClip() = default;
    static AnimationClip Once(float seconds) { return {seconds, false}; }
    static AnimationClip Looping(float seconds) { return {seconds, true}; }

    /// Keys the Euler angles of several joints at one time.
    AnimationClip& Pose(float time, const std::vector<JointTurn>& turns, Ease ease = Ease::InOutSine);
    /// Keeps joints turned for the whole clip.
    AnimationClip& Hold(const std::vector<JointTurn>& turns) { return Pose(0, turns); }
    /// Keys everything named so far back to rest.
    AnimationClip& Rest(float time, Ease ease = Ease::InOutSine);

    AnimationClip& Turn(std::string_view node, const std::vector<Key>& degrees);
    AnimationClip& Move(std::string_view node, const std::vector<Key>& offsets);
    AnimationClip& Scale(std::string_view node, const std::vector<Key>& factors);

    // Sine waves on top of the keys: `cycles` in a clip, lagging by `phase` of a cycle.

    AnimationClip& Swing(std::string_view node, Vec3 degrees, float phase = 0, int cycles = 1);
    AnimationClip& Bob(std::string_view node, Vec3 offset, float phase = 0, int cycles = 1);
    AnimationClip& Pulse(std::string_view node, Vec3 growth, float phase = 0, int cycles = 1);

    [[nodiscard]] float GetSeconds() const { return _seconds; }
    [[nodiscard]] bool IsLooping() const { return _isLooping; }
    [[nodiscard]] const std::vector<Track>& GetTracks() const { return _tracks; }
    /// `time` may run past 1.
    [[nodiscard]] Vec3 Sample(const Track& track, float time) const;

private:
    AnimationClip(float seconds, bool isLooping) : _seconds(seconds), _isLooping(isLooping) {}

    Track& GetTrack(std::string_view node, Channel channel);
    [[nodiscard]] Vec3 SampleKeys(const std::vector<Key>& keys, float time) const;

    float _seconds = 0;
    bool _isLooping = false;
    std::vector<Track> _tracks;
};

} // namespace tide
