/*
 * Chooses the group's opacity anew in each update: 0 under a staying popup, 0.3 over the hero,
 * else 1. The popup is asked first, so it wins over the hero.
 */
#include "game/ui/overlays/ClearOfPopups.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/HeroOnScreen.h"

#include <algorithm>

namespace tide {

void ClearOfPopups::OnUpdate() {
    const GUIManager* gui = GUIManager::GetInstance();
    if (gui && gui->IsAnyStayingPopupOpened()) {
        group->alpha = 0;
    } else {
        group->alpha = LiesOverTheHero() ? GHOST_ALPHA : 1;
    }
    // What is out of sight takes no tap; what shows takes those that land on it.
    group->blocksRaycasts = group->alpha > 0;
}

// Without a main camera or a hero on screen the answer is no, and the group shows in full. Empty
// and inactive banners don't count.
bool ClearOfPopups::LiesOverTheHero() const {
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> hero = camera ? FindHeroOnScreen(*camera) : std::nullopt;
    return hero && std::ranges::any_of(banners, [&hero](const Ref<RectTransform>& banner) {
               return banner && banner->GetNode().IsActiveInHierarchy() &&
                      banner->GetScreenRect().Overlaps(*hero);
           });
}

} // namespace tide
