#pragma once

#include "engine/scene/Component.h"

namespace tide {

class CanvasGroup;

/// Fades the piece of the HUD it sits on to a ghost while one of the parts it shows lies over the hero, as
/// when the view follows a shark in from the open sea and he passes the screen's edge beneath the quest
/// cards; he is seen through it, and it comes back whole once he is clear. Its node needs a `CanvasGroup`.
class GhostOverHero final : public Component {
public:
    static constexpr float GHOST_ALPHA = 0.3f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    [[nodiscard]] bool LiesOverTheHero() const;

    CanvasGroup* _group = nullptr;
};

} // namespace tide
