#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Canvas;
class CanvasGroup;
class Text;

/// A "+N" that rises by one unit and fades.
class FlayingAwayNumber final : public Component {
public:
    Link<Text> text{this, "text"};
    /// Its node is what rises.
    Link<Canvas> canvas{this, "canvas"};
    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};

    /// Does nothing for 0 or less.
    void Show(int number);

private:
    void OnCreate() override;
    void ShowFlight(float progress);
};

} // namespace tide
