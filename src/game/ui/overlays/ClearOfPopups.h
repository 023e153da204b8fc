#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class CanvasGroup;
class RectTransform;

/// Keeps what it holds out of sight while a popup other than a speech bubble is open, as the level and quest
/// banners, which would otherwise stick out from under the popup's frame. What it holds goes on unseen, and
/// shows again once the popups have closed if its time is not up. Where one of its banners lies over the
/// hero, as when the view frames a piece far from him, it fades to a ghost through which he is seen. Out of
/// sight, it takes no tap.
class ClearOfPopups final : public Component {
public:
    /// How much of it shows while a banner lies over the hero.
    static constexpr float GHOST_ALPHA = 0.3f;

    Link<CanvasGroup> group{this, "group"};
    std::vector<Ref<RectTransform>> banners;

private:
    void OnUpdate() override;
    [[nodiscard]] bool LiesOverTheHero() const;
};

} // namespace tide
