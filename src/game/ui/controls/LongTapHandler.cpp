/*
 * Measures a press by adding up frame times in Tick, which runs from pointer down until Reset
 * stops it.
 */
#include "game/ui/controls/LongTapHandler.h"

#include "game/core/processes/UpdateProcessHelper.h"

namespace tide {

LongTapHandler::LongTapHandler(std::shared_ptr<UpdateProcessHelper> update) : _update(std::move(update)) {}

void LongTapHandler::OnPointerDown(const PointerEvent&) {
    if (_isEnabled) {
        _update->Start({this, &LongTapHandler::Tick}, ProcessFlag::MainGameplay);
    }
}

void LongTapHandler::OnPointerUp(const PointerEvent&) {
    Reset();
    if (_isEnabled) {
        _onLongTap.Invoke(false);
    }
}

void LongTapHandler::Reset() {
    _pointerDownTimer = 0;
    _update->Stop();
}

void LongTapHandler::Tick(float seconds) {
    if (!_isEnabled) {
        return;
    }
    // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, so the third completes the hold.
    _pointerDownTimer += seconds;
    if (_pointerDownTimer >= LONG_TAP_SECONDS) {
        // Stopping before the listeners run keeps one press from completing twice.
        Reset();
        _onLongTap.Invoke(true);
    }
}

} // namespace tide
