#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// Times a press on one button. The hold stands still while gameplay is paused.
class LongTapHandler final : public Object, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float LONG_TAP_SECONDS = 1;

    explicit LongTapHandler(std::shared_ptr<UpdateProcessHelper> update);

    /// A listener gets true when the hold is complete, and false on every release.
    void AddListener(const Callback<bool>& listener) { _onLongTap.Add(listener); }
    void RemoveListener(const Callback<bool>& listener) { _onLongTap.Remove(listener); }
    void SetActive(bool isActive) { _isEnabled = isActive; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Forgets the press without telling anyone.
    void Reset();

private:
    void Tick(float seconds);

    std::shared_ptr<UpdateProcessHelper> _update;
    Event<bool> _onLongTap;
    float _pointerDownTimer = 0;
    bool _isEnabled = true;
};

} // namespace tide
