#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace tide {

/// A control that is tapped.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (AcceptsInput()) {
            onClick.Invoke();
        }
    }
};

} // namespace tide
