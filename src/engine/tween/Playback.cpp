/*
 * Turns elapsed time into what a tween or sequence shows. `PlayTo` waits out the delay, finds the
 * current loop and hands the time within it to `Show`, which eases it for a value and passes it on
 * to the parts' own `PlayTo` for a sequence. Callbacks may kill a playback midway, so `IsAlive` is
 * asked again after them.
 */
#include "engine/tween/Playback.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// Frame times that should add up to a duration may fall this far short of it.
constexpr double ROUNDING_SECONDS = 1e-6;

} // namespace

double Playback::GetTotalSeconds() const {
    return delay + _loopSeconds * std::max(loops, 1);
}

void Playback::PlayTo(double elapsed) {
    _elapsed = elapsed;
    if (_isFinished || !IsAlive() || elapsed < delay) {
        return;
    }
    _hasStarted = true;
    // A loop without length ends like a single one, even when set to repeat for ever; this keeps
    // the division below from meeting a zero.
    const bool isEndless = loops == LOOP_FOREVER && _loopSeconds > 0;
    if (!isEndless && elapsed + ROUNDING_SECONDS >= GetTotalSeconds()) {
        ShowLoop(std::max(loops, 1) - 1, _loopSeconds);
        Finish();
        return;
    }
    // With a delay of 1 and loops of 2 seconds, 6 elapsed gives loop 2, 1 second in.
    const double played = elapsed - delay;
    const int loop = FloorToInt(played / _loopSeconds);
    ShowLoop(loop, played - loop * _loopSeconds);
}

void Playback::ShowLoop(int loop, double secondsIntoLoop) {
    while (_loop < loop && IsAlive()) {
        ++_loop;
        OnLoopEnded();
    }
    if (IsAlive()) {
        Show(secondsIntoLoop, loopType == LoopType::Yoyo && loop % 2 == 1);
    }
}

void Playback::Finish() {
    if (std::exchange(_isFinished, true) || !IsAlive()) {
        return;
    }
    // A nested part stays alive, since its sequence may rewind it for another loop.
    if (!isNested) {
        Kill();
    }
    onComplete();
}

void Playback::Rewind() {
    // A part that never started may not have read its starting value yet, and showing it would
    // make it do so too early.
    if (_hasStarted && IsAlive()) {
        ShowStart();
    }
    _elapsed = 0;
    _loop = 0;
    _hasStarted = false;
    _isFinished = false;
}

void Playback::Complete() {
    if (loops == LOOP_FOREVER) {
        Kill();
    } else {
        PlayTo(GetTotalSeconds());
    }
}

void Playback::Kill() {
    if (!IsDestroyed()) {
        Retire();
    }
}

ValuePlayback::ValuePlayback(const Object& target, float seconds, std::function<void(float)> show)
    : Playback(target, std::max(seconds, 0.0f)), _show(std::move(show)) {}

void ValuePlayback::Show(double secondsIntoLoop, bool isBackward) {
    const auto t = static_cast<float>(_loopSeconds > 0 ? secondsIntoLoop / _loopSeconds : 1);
    _show(Evaluate(ease, isBackward ? 1 - t : t));
}

void SequencePlayback::Append(Playback& part) {
    _lastStart = _loopSeconds;
    Join(part);
}

void SequencePlayback::Join(Playback& part) {
    part.isNested = true;
    _parts.push_back({_lastStart, part.shared_from_this()});
    // The length is taken now, so a part's delay and loops must be set before it is added.
    _loopSeconds = std::max(_loopSeconds, _lastStart + part.GetTotalSeconds());
}

void SequencePlayback::AppendInterval(float seconds) {
    _lastStart = _loopSeconds;
    _loopSeconds += std::max(seconds, 0.0f);
}

/// By index, because a part's callback may add to the sequence, or kill it.
void SequencePlayback::Show(double secondsIntoLoop, bool /*isBackward*/) {
    for (std::size_t index = 0; index < _parts.size() && IsAlive(); ++index) {
        _parts[index].playback->PlayTo(secondsIntoLoop - _parts[index].start);
    }
}

void SequencePlayback::OnLoopEnded() {
    // Parts that a long frame skipped still run to their end and complete.
    Show(_loopSeconds, false);
    if (IsAlive()) {
        ShowStart();
    }
}

void SequencePlayback::ShowStart() {
    // Backwards, so that where parts change the same value, the earliest one's start is set last
    // and stays.
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) {
        part->playback->Rewind();
    }
}

} // namespace tide
