#pragma once

#include "engine/scene/Component.h"

namespace tide {

class CanvasGroup;
struct Rect;

/// Lets a marker that stands in the world give way while the hero stands behind it: the hero shows through
/// whatever stands before him, and the marker alone, drawn over the world, would hide him. It fades to a
/// ghost while its children cover him on the screen, and comes back when he steps out. Its node needs a
/// `CanvasGroup`.
class ClearOfHero final : public Component {
public:
    static constexpr float GHOST_ALPHA = 0.25f;
    static constexpr float FADE_SECONDS = 0.2f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    [[nodiscard]] bool IsHidingHero() const;
    /// The screen box around the children shown, or an empty one.
    [[nodiscard]] Rect GetShownRect() const;

    Ref<CanvasGroup> _group;
};

} // namespace tide
