#include "game/ui/billboards/ClearOfHud.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace tide {

namespace {

// Shares of the screen, from its bottom left. A marker rises from its node, hence the lower top.
constexpr Vec2 CLEAR_FROM{0.08f, 0.12f};
constexpr Vec2 CLEAR_TO{0.9f, 0.85f};
constexpr float FADE_WIDTH = 0.03f;

} // namespace

void ClearOfHud::OnCreate() {
    _group = GetComponent<CanvasGroup>();
}

void ClearOfHud::OnUpdate() {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera) {
        return;
    }
    const Vec2 place{camera->WorldToViewportPoint(GetNode().GetPosition())};
    const Vec2 room = glm::min(place - CLEAR_FROM, CLEAR_TO - place);
    _group->alpha = std::clamp(std::min(room.x, room.y) / FADE_WIDTH, 0.0f, 1.0f);
    _group->blocksRaycasts = _group->alpha > 0;
}

} // namespace tide
