#include "game/ui/popups/SpeechOverWindows.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/core/InjectHelper.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tide {

namespace {

/// A picture at least this opaque hides what lies behind it; a window's dimmer does not.
constexpr float OPAQUE_ALPHA = 0.99f;
/// From the hero's feet to his head, in metres.
constexpr float HEAD_HEIGHT = 1.7f;

} // namespace

bool SpeechOverWindows::IsUnderAWindow(Vec2 screenPoint) const {
    return std::ranges::any_of(
        layers, [&](const Ref<SceneNode>& layer) { return layer && IsUnderPictureOf(*layer, screenPoint); });
}

bool SpeechOverWindows::IsUnderPictureOf(const SceneNode& layer, Vec2 screenPoint) const {
    const Canvas* canvas = layer.GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return false;
    }
    const std::optional<Ray> ray = canvas->ScreenToRay(screenPoint);
    if (!ray) {
        return false;
    }
    const Vec2 point(ray->origin); // In the canvas's world x and y, as its masks are.
    std::vector<CanvasItem> items;
    canvas->CollectItems(items);
    for (const CanvasItem& item : items) {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        const auto* rect = image ? image->GetComponent<RectTransform>() : nullptr;
        const bool isOpaque = rect && image->IsActiveAndEnabled() && !image->GetNode().IsWithin(GetNode()) &&
                              item.alpha * image->GetDrawnColor().a >= OPAQUE_ALPHA &&
                              (!item.clip || item.clip->Contains(point));
        if (isOpaque && rect->GetWorldRect().Contains(point)) {
            return true;
        }
    }
    return false;
}

void SpeechOverWindows::OnEnable() {
    _setter = GetComponent<WorldObjectToCanvasPositionSetter>();
    Follow();
}

void SpeechOverWindows::OnLateUpdate() {
    Follow();
}

void SpeechOverWindows::Follow() {
    const bool isHidden = IsHeroHidden();
    if (tail) {
        tail->SetActive(!isHidden);
    }
    if (_setter) {
        _setter->staysAboveHero = !isHidden;
    }
}

bool SpeechOverWindows::IsHeroHidden() const {
    const Camera* camera = Camera::GetMain();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!camera || !hero || !hero->IsActiveInHierarchy()) {
        return false;
    }
    const Vec3 head = camera->WorldToScreenPoint(hero->GetPosition() + Vec3(0, HEAD_HEIGHT, 0));
    return head.z > 0 && IsUnderAWindow(Vec2(head));
}

} // namespace tide
