#pragma once

#include "engine/scene/Component.h"

namespace tide {

class GlobalMapLineRenderer;
class RectTransform;
class ScrollView;

/// Scales and scrolls the world map so that a marker comes to its middle.
class GlobalMapZoomer final : public Component {
public:
    static constexpr float ANIMATION_DURATION = 0.3f; ///< Seconds.
    static constexpr float FAR_ZOOM = 0.7f;

    Link<ScrollView> scrollRect{this, "scrollRect"};
    Link<GlobalMapLineRenderer> globalMapLineRenderer{this, "globalMapLineRenderer"};

    /// Without animation the map gets there in the next frame.
    void CenterOnView(RectTransform& viewTrm, bool far, bool animated);
    /// Draws back from the point in the middle, and clears the route.
    void ZoomOut();
    /// While the map glides to where it was last asked to be.
    [[nodiscard]] bool IsAnimating() const { return _isAnimating; }

private:
    struct Framing {
        float scale = 1;
        Vec2 position{};
    };

    void OnUpdate() override;
    void Animate(Framing target, float elapsedSeconds);

    Framing _start;
    Framing _target;
    float _elapsedSeconds = 0;
    bool _isAnimating = false;
};

} // namespace tide
