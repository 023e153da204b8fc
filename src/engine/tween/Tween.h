#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace tide {

class Playback;
class SceneNode;

enum class LoopType { Restart, Yoyo };

inline constexpr int LOOP_FOREVER = -1;

/// Refers to a running tween or sequence. Once that has ended, and by default, it refers to none and every
/// call does nothing. Dropping the handle does not stop the tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<Playback> playback) : _playback(playback) {}

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `LOOP_FOREVER`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Replaces the callback that runs at the end.
    Tween OnComplete(const Callback<>& callback) const;

    [[nodiscard]] bool IsActive() const;

    /// Stops where it is. A killed tween never completes.
    void Kill() const;
    /// Jumps to the end and completes at once. An endless loop has no end, and is killed.
    void Complete() const;

protected:
    friend class Sequence;
    Ref<Playback> _playback;
};

/// Tweens, pauses and calls in a row. The tweens it is given become its own, and each reads its starting
/// value when its turn first comes. Its loops always restart, and it has no ease of its own.
///
///     Tweens::MakeSequence(*this).Append(Tweens::Scale(node, Vec3(2), 0.15f)).AppendInterval(0.3f);
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(const Callback<>& callback) const;
};

namespace detail {

template <class T> T Mix(const T& from, const T& to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}
Color Mix(const Color& from, const Color& to, float share);
Quat Mix(const Quat& from, const Quat& to, float share);

} // namespace detail

/// Starts tweens. Each runs on frame time from the next tween phase, which is when it reads its starting
/// value. It goes on while its target is inactive and dies with it, so its closures may use the target
/// freely.
class Tweens {
public:
    /// Calls `show` with the eased share of the change, from 0 to 1.
    static Tween Run(const Object& target, float seconds, std::function<void(float)> show);

    /// Tweens a float, vector, colour or rotation through a getter and a setter: methods of the target, or
    /// closures that take the target as their first argument.
    ///
    ///     Tweens::To(image, &Image::GetFillAmount, &Image::SetFillAmount, 1.0f, 0.5f);
    template <class Target, class Get, class Set,
              class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
    static Tween To(Target& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Run(target, seconds, [&target, get, set, to, from = std::optional<T>()](float share) mutable {
            if (!from) {
                from = std::invoke(get, target);
            }
            std::invoke(set, target, detail::Mix(*from, to, share));
        });
    }

    template <class Target> static Tween Fade(Target& target, float alpha, float seconds) {
        return To(target, &Target::GetAlpha, &Target::SetAlpha, alpha, seconds);
    }
    template <class Target> static Tween Tint(Target& target, Color color, float seconds) {
        return To(target, &Target::GetColor, &Target::SetColor, color, seconds);
    }

    static Tween Move(SceneNode& node, Vec3 position, float seconds);
    static Tween MoveX(SceneNode& node, float x, float seconds);
    static Tween LocalMove(SceneNode& node, Vec3 position, float seconds);
    static Tween LocalMoveX(SceneNode& node, float x, float seconds);
    static Tween LocalMoveY(SceneNode& node, float y, float seconds);
    static Tween LocalRotate(SceneNode& node, Quat rotation, float seconds);
    static Tween Scale(SceneNode& node, Vec3 scale, float seconds);

    /// Swells by `punch` and springs back to the starting scale. `vibrato` is swings a second (there is
    /// always one out and one back); `elasticity`, 0 to 1, is how far they pass beyond the start.
    static Tween PunchScale(SceneNode& node, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);

    static Sequence MakeSequence(const Object& target);

    // By target: the very node or component that was given. A sequence's tweens answer only to the sequence.

    static void Kill(const Object& target);
    static void Complete(const Object& target);
    [[nodiscard]] static bool IsTweening(const Object& target);
};

} // namespace tide
