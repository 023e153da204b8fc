#include "game/ui/popups/SpeechOverWindows.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "game/core/InjectHelper.h"
#include "game/ui/HidingPictures.h"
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
