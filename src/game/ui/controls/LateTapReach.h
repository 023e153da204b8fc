#pragma once

#include "engine/base/Geometry.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tide {

class Button;

/// Lets a tap land where a button stood a moment ago. Buttons that follow a thing of the world slide with the
/// view, and a player taps where he saw one, not where it has gone since: behind all of them, each button
/// gets a reach over the places where it stood, ready for a tap, over the last `LATE_TAP_SECONDS`, and the
/// reach hands its taps on. Where a button stands now, that button takes the tap.
class LateTapReach final : public Component {
public:
    static constexpr double LATE_TAP_SECONDS = 0.6;

    /// Each gets its reach on the first frame.
    std::vector<Ref<Button>> buttons;
    /// Whether what the buttons follow slides on by itself now; only then do their places trail behind.
    std::function<bool()> isSliding;

private:
    /// Where a button stood, and when.
    struct Stand {
        double time = 0;
        Rect screenRect;
    };
    /// One button's reach: a node behind the buttons, and where that button stood lately.
    struct Reach {
        Ref<Button> button;
        Ref<SceneNode> node;
        std::deque<Stand> stands;
        std::optional<Rect> holdStart; ///< Where it stood as the finger now held came down.
    };

    void MakeReaches();
    void OnDisable() override;
    void OnLateUpdate() override;
    void Spread(Reach& reach, double now) const;

    std::vector<Reach> _reaches;
};

/// Hands each press, lift and tap on its node on to a button elsewhere.
class TapRelay final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    Ref<Button> button;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace tide
