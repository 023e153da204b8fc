/*
 * Keeps a mark's face off the hero by working in screen pixels and moving the node in world
 * metres. Each late update puts the node back in its place, measures the overlap there, then lifts
 * the node or fades its face.
 */
#include "game/ui/billboards/StandsOverHero.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/ui/billboards/ClearOfHero.h"
#include "game/ui/controls/HeroOnScreen.h"

#include <algorithm>

namespace tide {

namespace {

/// The height of the screen at which `StandsOverHero::ROOM` was measured.
constexpr float MEASURED_HEIGHT = 720;

} // namespace

void StandsOverHero::OnCreate() {
    _place = GetNode().GetLocalPosition();
}

void StandsOverHero::OnLateUpdate() {
    // The overlap must be measured from the resting place: measured from a lifted one, the face
    // would seem clear and drop back at the next frame.
    GetNode().SetLocalPosition(_place);
    const std::optional<float> lift = FindLift();
    if (lift && *lift > 0) {
        GetNode().SetPosition(GetNode().GetPosition() + axis::UP * *lift);
    }
    const float target = lift ? 1.0f : ClearOfHero::GHOST_ALPHA;
    const float step = Time::GetDelta() / ClearOfHero::FADE_SECONDS;
    // Moves alpha towards the target by at most one step, without passing it: from 1 towards a
    // lower target with a step of 0.1, it becomes 0.9.
    faceGroup->alpha = std::clamp(target, faceGroup->alpha - step, faceGroup->alpha + step);
}

std::optional<float> StandsOverHero::FindLift() const {
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> hero = camera ? FindHeroOnScreen(*camera) : std::nullopt;
    const Rect shown = face->GetScreenRect();
    if (!hero || shown.IsEmpty() || !shown.Overlaps(*hero)) {
        return 0.0f;
    }
    // Screen pixels that a metre up takes the mark, where it stands.
    const Vec3 foot = camera->WorldToScreenPoint(GetNode().GetPosition());
    const Vec3 head = camera->WorldToScreenPoint(GetNode().GetPosition() + axis::UP);
    const float pixelsPerMetre = head.y - foot.y;
    // Behind the camera, or where up does not lead up the screen, no lift can be worked out, so
    // the mark fades instead.
    if (foot.z <= 0 || head.z <= 0 || pixelsPerMetre <= 0) {
        return std::nullopt;
    }
    // On a screen 1440 pixels high, the 8 pixels of `ROOM` become 16.
    const float room = ROOM * Screen::GetSize().y / MEASURED_HEIGHT;
    // Screen y grows upwards. With his top at 400, a room of 8 and the face's foot at 350, the
    // face must rise 58 pixels, or 0.58 metres at 100 pixels a metre.
    const float pixels = std::max(0.0f, hero->GetMax().y + room - shown.GetMin().y);
    if (IsOnAnotherMark({shown.position + Vec2(0, pixels), shown.size})) {
        return std::nullopt;
    }
    return pixels / pixelsPerMetre;
}

bool StandsOverHero::IsOnAnotherMark(const Rect& shown) const {
    // Other marks are measured where they stand at this moment, lifted or not.
    return std::ranges::any_of(Scenes::FindComponents<StandsOverHero>(), [&](const StandsOverHero* other) {
        return other != this && other->face && other->face->GetNode().IsActiveInHierarchy() &&
               other->face->GetScreenRect().Overlaps(shown);
    });
}

} // namespace tide
