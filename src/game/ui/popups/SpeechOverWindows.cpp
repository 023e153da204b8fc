#include "game/ui/popups/SpeechOverWindows.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/ui/HidingPictures.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <vector>

namespace tide {

namespace {

/// A picture at least this opaque hides what lies behind it; a window's dimmer does not.
constexpr float OPAQUE_ALPHA = 0.99f;
/// Canvas units from the bubble to the hero's crown, beyond which a tail to him would seem to come from
/// nowhere near him: as when building has taken the view away from him.
constexpr float LONGEST_TAIL = 200;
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
    if (_setter) {
        _setter->worldThings = [] { return FindPlacedPiece(); };
    }
    Follow();
}

std::vector<Rect> SpeechOverWindows::FindPlacedPiece() {
    const Camera* camera = Camera::GetMain();
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    const std::optional<Rect> drawn = widget && camera ? widget->FindTargetOnScreen(*camera) : std::nullopt;
    return drawn ? std::vector<Rect>{*drawn} : std::vector<Rect>{};
}

void SpeechOverWindows::OnLateUpdate() {
    Follow();
}

void SpeechOverWindows::Follow() {
    const bool isOutOfSight = IsHeroOutOfSight();
    const bool pointsAtNoOne = isOutOfSight || IsHeroHidden();
    const bool wasPointing = tail && tail->IsActiveSelf();
    if (tail) {
        tail->SetActive(!pointsAtNoOne && IsHeroWithinTailReach());
    }
    if (_setter && tail && tail->IsActiveSelf() && !wasPointing) {
        _setter->Refresh(); // A tail shown again points at him at once, not from where it rests.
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

bool SpeechOverWindows::IsHeroWithinTailReach() const {
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> body = _setter ? _setter->FindBodyOnScreen() : std::nullopt;
    const std::optional<Rect> hero = camera ? FindHeroOnScreen(*camera) : std::nullopt;
    if (!body || !hero) {
        return false;
    }
    // Over his crown, as where no place off him is left, the bubble has nothing to point at.
    const Vec2 crown{hero->GetCenter().x, hero->GetMax().y};
    const float distance = Length(crown - glm::clamp(crown, body->GetMin(), body->GetMax()));
    return distance > 0 && distance <= LONGEST_TAIL * Canvas::GetScaleFactor();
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
