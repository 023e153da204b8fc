#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"
#include "game/core/GameBeh.h"

namespace tide {

class TouchListener;

/// A piece of the tutorial's view, whose node is on only while it shows something.
class TutorialElement : public GameBeh {
public:
    Event<bool /*isActive*/> IsActiveChangedEvent;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive);

protected:
    void Deactivate() { SetIsActive(false); }

private:
    void OnCreate() final;
    virtual void OnWake() {}

    bool _isActive = false;
};

/// Covers the game, so that only the tutorial's own buttons can be touched.
class TutorialInputBlocker final : public TutorialElement, public IPointerClickHandler {
public:
    void Show();
    /// Also lets the player drag again, although a tutorial is running.
    void Hide();

    /// A tap that it keeps from the game, while the lesson's hand shows what to tap, is told so.
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Construct(Container& container) override;

    Ref<TouchListener> _touchListener;
};

} // namespace tide
