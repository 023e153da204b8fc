/*
 * Builds clips out of keys and sine waves and works out a track's offset at a given moment. The
 * chained calls find or create the track for a node and channel, then add to its keys or its
 * waves. Sample brings the time into the clip, interpolates the keys and adds the waves on top.
 * The order in which tracks are created matters later, since a controller pairs them with its
 * slots by position.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

using Key = AnimationClip::Key;

/// Replaces a key of the same time.
void Insert(std::vector<Key>& keys, const Key& key) {
    // Times are compared exactly, so two keys that differ by a hair both stay.
    std::erase_if(keys, [&](const Key& other) { return other.time == key.time; });
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

Key Shifted(Key key, float time) {
    key.time += time;
    return key;
}

Vec3 Between(const Key& from, const Key& to, float time) {
    // The ease belongs to the key being approached. From -150 at 0.4 to -30 at 0.6 with InCubic,
    // time 0.5 is halfway, which eases to 0.125 and gives -135.
    return from.value + (to.value - from.value) * Evaluate(to.ease, InverseLerp(from.time, to.time, time));
}

} // namespace

AnimationClip& AnimationClip::Pose(float time, const std::vector<JointTurn>& turns, Ease ease) {
    for (const JointTurn& turn : turns) {
        Insert(GetTrack(turn.node, Channel::Rotation).keys, {time, turn.degrees, ease});
    }
    return *this;
}

AnimationClip& AnimationClip::Rest(float time, Ease ease) {
    // Tracks that are first named after this call get no rest key. Waves are not keyed and go on
    // swinging around rest.
    for (Track& track : _tracks) {
        Insert(track.keys, {time, {}, ease});
    }
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string_view node, const std::vector<Key>& degrees) {
    for (const Key& key : degrees) {
        Insert(GetTrack(node, Channel::Rotation).keys, key);
    }
    return *this;
}

AnimationClip& AnimationClip::Move(std::string_view node, const std::vector<Key>& offsets) {
    for (const Key& key : offsets) {
        Insert(GetTrack(node, Channel::Position).keys, key);
    }
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view node, const std::vector<Key>& factors) {
    for (const Key& key : factors) {
        // Stored as the difference from 1: a factor of 1.2 becomes 0.2, and Animator adds the 1
        // back.
        Insert(GetTrack(node, Channel::Scale).keys, {key.time, key.value - 1.0f, key.ease});
    }
    return *this;
}

AnimationClip& AnimationClip::Swing(std::string_view node, Vec3 degrees, float phase, int cycles) {
    GetTrack(node, Channel::Rotation).waves.push_back({degrees, phase, cycles});
    return *this;
}

AnimationClip& AnimationClip::Bob(std::string_view node, Vec3 offset, float phase, int cycles) {
    GetTrack(node, Channel::Position).waves.push_back({offset, phase, cycles});
    return *this;
}

AnimationClip& AnimationClip::Pulse(std::string_view node, Vec3 growth, float phase, int cycles) {
    GetTrack(node, Channel::Scale).waves.push_back({growth, phase, cycles});
    return *this;
}

Vec3 AnimationClip::Sample(const Track& track, float time) const {
    time = _isLooping ? Repeat(time, 1) : Clamp01(time);
    Vec3 value = SampleKeys(track.keys, time);
    for (const Wave& wave : track.waves) {
        // With one cycle and a phase of 0.25, the wave stands at its negative peak at time 0 and
        // at its positive peak at 0.5.
        value += wave.amplitude * std::sin(2 * PI * (time * static_cast<float>(wave.cycles) - wave.phase));
    }
    return value;
}

AnimationClip::Track& AnimationClip::GetTrack(std::string_view node, Channel channel) {
    const auto found = std::ranges::find_if(
        _tracks, [&](const Track& track) { return track.node == node && track.channel == channel; });
    // A new track may move the others in memory, so the reference holds only until the next track
    // is added.
    return found != _tracks.end() ? *found : _tracks.emplace_back(Track{std::string(node), channel});
}

Vec3 AnimationClip::SampleKeys(const std::vector<Key>& keys, float time) const {
    if (keys.empty()) {
        return {};
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // In a loop with keys at 0.2 and 0.8, time 0.9 lies a quarter of the way from 0.8 to 1.2.
    if (next == keys.end()) {
        return _isLooping ? Between(keys.back(), Shifted(keys.front(), 1), time) : keys.back().value;
    }
    // In the same loop, time 0.1 lies three quarters of the way from -0.2 to 0.2.
    if (next == keys.begin()) {
        return Between(_isLooping ? Shifted(keys.back(), -1) : Key{}, *next, time);
    }
    return Between(*std::prev(next), *next, time);
}

} // namespace tide
