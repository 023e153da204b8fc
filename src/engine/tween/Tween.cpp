/*
 * Creates tweens and sequences and plays them on frame time. The property tweens go through `To`
 * or `Run`, which register a playback with the run's one `TweenPlayer`; its `Update` advances each
 * in the tween phase and then drops those that ended. The returned handles only refer to the
 * playback and check that reference before each call. A tween given to a sequence leaves the
 * player's care, and from then on moves only when the sequence plays it.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Playback.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace tide {

namespace {

/// Owns the run's tweens and plays them in the order in which they were started.
class TweenPlayer : public Object {
public:
    TweenPlayer() { Engine::AddToPhase(FramePhase::Tweens, {this, &TweenPlayer::Update}); }

    // The reference is to the playback and not to its slot in the vector, so it stays good when
    // later starts make the vector grow.
    Playback& Start(std::shared_ptr<Playback> playback) {
        return *_playing.emplace_back(std::move(playback));
    }

    // Gives a list of its own because completing a tween can run callbacks that start others and
    // so change `_playing`. The pointers hold until `Update` next erases ended tweens.
    [[nodiscard]] std::vector<Playback*> FindByTarget(const Object& target) const {
        std::vector<Playback*> found;
        for (const auto& playback : _playing) {
            if (playback->GetTarget() == target.GetHandle() && IsMine(playback)) {
                found.push_back(playback.get());
            }
        }
        return found;
    }

private:
    static bool IsMine(const std::shared_ptr<Playback>& playback) {
        return playback->IsAlive() && !playback->isNested;
    }

    /// Tweens that callbacks start meanwhile wait for the next frame.
    void Update() {
        // Indices outlast the reallocation that a callback's new tween may cause, where iterators
        // would not. With 3 playing, one started meanwhile lands at index 3, beyond `count`.
        for (std::size_t index = 0, count = _playing.size(); index < count; ++index) {
            if (IsMine(_playing[index])) {
                Advance(*_playing[index]);
            }
        }
        // Also drops tweens that have joined a sequence, which keeps them alive through its own
        // shared pointer.
        std::erase_if(_playing, std::not_fn(IsMine));
    }

    static void Advance(Playback& playback) {
        // Once killed, the playback no longer passes `IsMine`, so it is not advanced again in the
        // next frame.
        const auto giveUp = [&] {
            playback.Kill();
            return std::string("A tween");
        };
        Guard([&] { playback.Advance(Time::GetDelta()); }, giveUp);
    }

    std::vector<std::shared_ptr<Playback>> _playing;
};

RunLocal<TweenPlayer> player;

template <class Field> void SetIfPlaying(const Ref<Playback>& playback, Field Playback::*field, Field value) {
    if (playback) {
        (*playback).*field = std::move(value);
    }
}

// Null for an empty handle as well as for a playback that is no sequence, so callers need just one
// check.
SequencePlayback* AsSequence(const Ref<Playback>& playback) {
    return dynamic_cast<SequencePlayback*>(playback.Get());
}

/// Tweens one coordinate of a node's position, and leaves the others to whoever else moves it.
template <class Get, class Set>
Tween MoveAlong(SceneNode& node, Get get, Set set, int coordinate, float to, float seconds) {
    const auto read = [=](const SceneNode& target) { return (target.*get)()[coordinate]; };
    const auto write = [=](SceneNode& target, float value) {
        // Read afresh at each step: a position kept from the start would undo what others did to
        // the other two coordinates.
        Vec3 position = (target.*get)();
        position[coordinate] = value;
        (target.*set)(position);
    };
    return Tweens::To(node, read, write, to, seconds);
}

/// The share of a punch at time `t`: swings to either side that die away.
float PunchShare(float t, int swings, float elasticity) {
    const auto peak = [=](int swing) {
        if (swing <= 0 || swing >= swings) {
            return 0.0f;
        }
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * elasticity;
    };
    const float progress = t * static_cast<float>(swings);
    const int swing = FloorToInt(progress);
    return Lerp(peak(swing), peak(swing + 1), Evaluate(Ease::OutQuad, progress - static_cast<float>(swing)));
}

} // namespace

Color detail::Mix(const Color& from, const Color& to, float share) {
    return Lerp(from, to, share);
}

Quat detail::Mix(const Quat& from, const Quat& to, float share) {
    // To go the short way round, slerp may negate one end and arrive at `to` with its signs
    // flipped. That is the same rotation but not the same numbers, so the end is given as it is.
    return share == 1 ? to : glm::slerp(from, to, share);
}

// The setters change the playback and not the handle, so the copy they return refers to the same
// tween. On a `Sequence` they return a plain `Tween`, so append its parts first in a chain.
Tween Tween::SetEase(Ease ease) const {
    SetIfPlaying(_playback, &Playback::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    SetIfPlaying(_playback, &Playback::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    SetIfPlaying(_playback, &Playback::loops, count);
    SetIfPlaying(_playback, &Playback::loopType, type);
    return *this;
}

Tween Tween::OnComplete(const Callback<>& callback) const {
    SetIfPlaying(_playback, &Playback::onComplete, callback);
    return *this;
}

bool Tween::IsActive() const {
    return _playback && _playback->IsAlive();
}

void Tween::Kill() const {
    if (_playback) {
        _playback->Kill();
    }
}

void Tween::Complete() const {
    if (_playback) {
        _playback->Complete();
    }
}

Sequence Sequence::Append(const Tween& tween) const {
    // An ended or empty tween adds nothing, not even time, and the chain goes on.
    if (SequencePlayback* sequence = AsSequence(_playback); sequence && tween._playback) {
        sequence->Append(*tween._playback);
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (SequencePlayback* sequence = AsSequence(_playback); sequence && tween._playback) {
        sequence->Join(*tween._playback);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequencePlayback* sequence = AsSequence(_playback)) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(const Callback<>& callback) const {
    // The callback is the end of an empty sequence, which completes as soon as its turn comes. Its
    // target is the outer sequence, so it dies with that, and it runs again in each loop.
    return _playback ? Append(Tweens::MakeSequence(*_playback).OnComplete(callback)) : *this;
}

Tween Tweens::Run(const Object& target, float seconds, std::function<void(float)> show) {
    return Tween(player->Start(std::make_shared<ValuePlayback>(target, seconds, std::move(show))));
}

Tween Tweens::Move(SceneNode& node, Vec3 position, float seconds) {
    return To(node, &SceneNode::GetPosition, &SceneNode::SetPosition, position, seconds);
}

Tween Tweens::MoveX(SceneNode& node, float x, float seconds) {
    return MoveAlong(node, &SceneNode::GetPosition, &SceneNode::SetPosition, 0, x, seconds);
}

Tween Tweens::LocalMove(SceneNode& node, Vec3 position, float seconds) {
    return To(node, &SceneNode::GetLocalPosition, &SceneNode::SetLocalPosition, position, seconds);
}

Tween Tweens::LocalMoveX(SceneNode& node, float x, float seconds) {
    return MoveAlong(node, &SceneNode::GetLocalPosition, &SceneNode::SetLocalPosition, 0, x, seconds);
}

Tween Tweens::LocalMoveY(SceneNode& node, float y, float seconds) {
    return MoveAlong(node, &SceneNode::GetLocalPosition, &SceneNode::SetLocalPosition, 1, y, seconds);
}

Tween Tweens::LocalRotate(SceneNode& node, Quat rotation, float seconds) {
    return To(node, &SceneNode::GetLocalRotation, &SceneNode::SetLocalRotation, rotation, seconds);
}

Tween Tweens::Scale(SceneNode& node, Vec3 scale, float seconds) {
    const auto resize = [](SceneNode& target, Vec3 value) { target.SetLocalScale(value); };
    return To(node, &SceneNode::GetLocalScale, resize, scale, seconds);
}

Tween Tweens::PunchScale(SceneNode& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // At the default vibrato of 10, 0.35 seconds gives 3 swings; 0.15 would give 1, and is raised
    // to 2 for the way out and back.
    const int swings = std::max(TruncateToInt(static_cast<float>(vibrato) * seconds), 2);
    auto show = [=, &node, rest = std::optional<Vec3>()](float t) mutable {
        // Kept from the first call on. Each step is worked out from this scale and not from the
        // current one, so steps do not add up and the last restores it.
        rest = rest.value_or(node.GetLocalScale());
        node.SetLocalScale(*rest + punch * PunchShare(t, swings, Clamp01(elasticity)));
    };
    // `PunchShare` eases each swing itself; the default ease on top would crowd the swings into
    // the beginning.
    return Run(node, seconds, show).SetEase(Ease::Linear);
}

// Add the parts before the next tween phase: without a delay, a sequence that is still empty then
// has a length of 0 and ends at once.
Sequence Tweens::MakeSequence(const Object& target) {
    return Sequence(player->Start(std::make_shared<SequencePlayback>(target)));
}

void Tweens::Kill(const Object& target) {
    for (Playback* playback : player->FindByTarget(target)) {
        playback->Kill();
    }
}

void Tweens::Complete(const Object& target) {
    // One tween's callback may kill another that is still in the list; that one then does not
    // complete.
    for (Playback* playback : player->FindByTarget(target)) {
        playback->Complete();
    }
}

// Tweens that still wait for their first frame or sit out their delay count too.
bool Tweens::IsTweening(const Object& target) {
    return !player->FindByTarget(target).empty();
}

} // namespace tide
