#include "game/ui/popups/SpeechOverWindows.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/ui/HidingPictures.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <vector>

namespace tide {

namespace {

/// A picture at least this opaque hides what lies behind it; a window's dimmer does not.
constexpr float OPAQUE_ALPHA = 0.99f;
/// From the hero's feet to his head, in metres.
constexpr float HEAD_HEIGHT = 1.7f;

} // namespace

bool SpeechOverWindows::IsUnderAWindow(Vec2 screenPoint) const {
    std::vector<const Canvas*> canvases;
    for (const Ref<SceneNode>& layer : layers) {
        const Canvas* canvas = layer ? layer->GetComponent<Canvas>() : nullptr;
        if (canvas && canvas->IsActiveAndEnabled()) {
            canvases.push_back(canvas);
        }
    }
    const auto isOfAWindow = [this](const SceneNode& node) { return !node.IsWithin(GetNode()); };
    return HidingPictures(canvases, OPAQUE_ALPHA, isOfAWindow).LieOver(screenPoint);
}

void SpeechOverWindows::OnEnable() {
    _setter = GetComponent<WorldObjectToCanvasPositionSetter>();
    Follow();
}

void SpeechOverWindows::OnLateUpdate() {
    Follow();
}

void SpeechOverWindows::Follow() {
    const bool isOutOfSight = IsHeroOutOfSight();
    const bool pointsAtNoOne = isOutOfSight || IsHeroHidden();
    if (tail) {
        tail->SetActive(!pointsAtNoOne);
    }
    if (_setter) {
        _setter->staysAboveHero = !pointsAtNoOne;
    }
    if (group) {
        group->alpha = isOutOfSight && IsPlacingAPiece() ? 0.0f : 1.0f;
    }
}

bool SpeechOverWindows::IsHeroOutOfSight() {
    const Camera* camera = Camera::GetMain();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!camera || !hero || !hero->IsActiveInHierarchy()) {
        return false;
    }
    const Rect screen{{}, Screen::GetSize()};
    const auto isSeen = [&](Vec3 point) {
        const Vec3 seen = camera->WorldToScreenPoint(point);
        return seen.z > 0 && screen.Contains(Vec2(seen));
    };
    return !isSeen(hero->GetPosition()) && !isSeen(hero->GetPosition() + Vec3(0, HEAD_HEIGHT, 0));
}

bool SpeechOverWindows::IsPlacingAPiece() {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    return widget && widget->HasTarget();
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
