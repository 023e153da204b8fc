#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Camera;
class CanvasGroup;
struct Bounds;
struct Rect;

/// Lets a marker that stands in the world give way while the hero, or the bag that he lost at his death,
/// stands behind it: the hero shows through whatever stands before him, and the marker alone, drawn over the
/// world, would hide him or the bag he must find again. It fades to a ghost while its children cover either
/// on the screen, and comes back when they are clear. Its node needs a `CanvasGroup`.
class ClearOfHero final : public Component {
public:
    static constexpr float GHOST_ALPHA = 0.25f;
    static constexpr float FADE_SECONDS = 0.2f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    [[nodiscard]] bool IsHidingAny() const;
    [[nodiscard]] bool IsHiding(const Camera& camera, const Bounds& bounds, const Rect& shown) const;
    /// The screen box around the children shown, or an empty one.
    [[nodiscard]] Rect GetShownRect() const;

    Ref<CanvasGroup> _group;
};

} // namespace tide
