#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace tide {

/// What a `Tween` refers to: a stretch of time with a delay, loops and an end.
class Playback : public Object, public std::enable_shared_from_this<Playback> {
public:
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Callback<> onComplete;
    /// A sequence plays it, and nobody else.
    bool isNested = false;

    Playback(const Object& target, float loopSeconds)
        : _loopSeconds(loopSeconds), _target(target.GetHandle()) {}

    [[nodiscard]] bool IsAlive() const { return !IsDestroyed() && _target.IsAlive(); }
    [[nodiscard]] ObjectHandle GetTarget() const { return _target; }
    /// An endless loop counts as one.
    [[nodiscard]] double GetTotalSeconds() const;

    void Advance(float seconds) { PlayTo(_elapsed + seconds); }
    /// Goes forward to a time since its start, and completes if that is its end.
    void PlayTo(double elapsed);
    /// Shows its start again, ready for a sequence's next loop.
    void Rewind();
    void Complete();
    void Kill();

protected:
    virtual void Show(double secondsIntoLoop, bool isBackward) = 0;
    /// A loop has ended, and another follows.
    virtual void OnLoopEnded() {}
    virtual void ShowStart() = 0;

    double _loopSeconds;

private:
    void ShowLoop(int loop, double secondsIntoLoop);
    void Finish();

    ObjectHandle _target;
    double _elapsed = 0;
    int _loop = 0;
    bool _hasStarted = false;
    bool _isFinished = false;
};

/// Plays one eased change.
class ValuePlayback final : public Playback {
public:
    ValuePlayback(const Object& target, float seconds, std::function<void(float)> show);

private:
    void Show(double secondsIntoLoop, bool isBackward) override;
    void ShowStart() override { _show(0); }

    std::function<void(float)> _show;
};

/// Plays others, each from its own moment.
class SequencePlayback final : public Playback {
public:
    explicit SequencePlayback(const Object& target) : Playback(target, 0) {}

    void Append(Playback& part);
    void Join(Playback& part);
    void AppendInterval(float seconds);

private:
    struct Part {
        double start = 0;
        std::shared_ptr<Playback> playback;
    };

    void Show(double secondsIntoLoop, bool isBackward) override;
    void OnLoopEnded() override;
    void ShowStart() override;

    std::vector<Part> _parts;
    double _lastStart = 0;
};

} // namespace tide
