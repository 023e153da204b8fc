#pragma once

#include "engine/canvas/controls/Button.h"

#include <memory>

namespace tide {

class LongTapHandler;

/// The game's button: it announces its clicks on the hub, greys out when locked and can time a long press.
class MyButton : public Button, public IDragHandler {
public:
    static constexpr Color TEXT_LOCKED_COLOR = Color::Hex(0xC8C8C8);

    /// Above 0, long presses are recognised; how long they take is the handler's affair.
    float longTapTime = -1;
    // What locking turns grey, and unlocking white.
    bool applyColorToInnerText = false;
    bool applyColorToInnerImage = false;

    Callback<const PointerEvent&> OnPointerDownEvent;
    Callback<const PointerEvent&> OnPointerUpEvent;
    /// Heard when a tap lands on the button while it is itself locked, so that it can say why.
    Callback<> onLockedClick;

    /// `Button::SetInteractable` locks it without the tint.
    void SetInteractable(bool isInteractable) override;

    /// Replaces the one click callback, which runs after the listeners of `onClick`.
    void Subscribe(Callback<const PointerEvent&> callback) { _callback = std::move(callback); }
    void Unsubscribe() { _callback = nullptr; }
    /// Whether anything hears of a press or a click on it.
    [[nodiscard]] bool IsHeard() const {
        return onClick.HasHandlers() || _callback || OnPointerDownEvent || OnPointerUpEvent ||
               TimesLongTaps();
    }

    /// Null where the container offers none.
    [[nodiscard]] LongTapHandler* GetLongTap() const { return _longTapHandler.get(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void Construct(Container& container) override;
    void OnDisable() override;

private:
    [[nodiscard]] bool TimesLongTaps() const { return longTapTime > 0 && _longTapHandler; }

    Callback<const PointerEvent&> _callback;
    std::shared_ptr<LongTapHandler> _longTapHandler;
};

} // namespace tide
