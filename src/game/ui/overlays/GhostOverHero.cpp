/*
 * Compares the screen rectangles of the node's direct children with the hero's in OnUpdate, and
 * sets the alpha of the whole group at once, with no fade between.
 */
#include "game/ui/overlays/GhostOverHero.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/ui/controls/HeroOnScreen.h"

#include <algorithm>

namespace tide {

void GhostOverHero::OnCreate() {
    _group = GetComponent<CanvasGroup>();
}

void GhostOverHero::OnUpdate() {
    if (_group) {
        _group->alpha = LiesOverTheHero() ? GHOST_ALPHA : 1;
    }
}

bool GhostOverHero::LiesOverTheHero() const {
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> hero = camera ? FindHeroOnScreen(*camera) : std::nullopt;
    const auto covers = [&hero](const SceneNode* part) {
        const auto* box = part->GetComponent<RectTransform>();
        return part->IsActiveInHierarchy() && box && box->GetScreenRect().Overlaps(*hero);
    };
    // The hero is tested first because `covers` dereferences it; without a main camera or a hero
    // on screen the piece stays whole.
    return hero && std::ranges::any_of(GetNode().GetChildren(), covers);
}

} // namespace tide
