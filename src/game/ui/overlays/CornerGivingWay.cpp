#include "game/ui/overlays/CornerGivingWay.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <utility>

namespace tide {

void CornerGivingWay::OnEnable() {
    Engine::AddToPhase(FramePhase::Layout, {this, &CornerGivingWay::Settle});
}

void CornerGivingWay::OnDisable() {
    Engine::RemoveFromPhase(FramePhase::Layout, {this, &CornerGivingWay::Settle});
}

void CornerGivingWay::Settle() {
    RectTransform& rect = RectTransform::Of(GetNode());
    const RectTransform* parent = rect.GetParentRect();
    if (!parent) {
        return;
    }
    // Where it would stand on the right, worked out here, as the rectangle follows a new pin only later.
    const float scale = Canvas::GetScaleFactor();
    const Vec2 size = rect.GetScreenRect().size;
    const Rect parentRect = parent->GetScreenRect();
    const Vec2 topRight = parentRect.GetMax() - margin * scale;
    const Vec2 topLeft{parentRect.GetMin().x + margin.x * scale, topRight.y};
    // While the same things are followed it keeps its corner, unless the other hides less of them, so that
    // it does not cross the screen as a piece turns under the corner it left.
    std::vector<const SceneNode*> followed;
    for (const Ref<WorldObjectToCanvasPositionSetter>& follower : followers) {
        followed.push_back(follower ? follower->GetTarget() : nullptr);
    }
    const Rect right{topRight - size, size};
    const Rect left{topLeft - Vec2(0, size.y), size};
    const bool isSame = std::exchange(_followed, followed) == followed;
    const bool givesWay = isSame && _givesWay ? !HidesLess(right, left) : HidesLess(left, right);
    rect.Pin(givesWay ? anchor::TOP_LEFT : anchor::TOP_RIGHT, {givesWay ? margin.x : -margin.x, -margin.y});
    if (std::exchange(_givesWay, givesWay) != givesWay) {
        // What follows a thing keeps below it, or beside it: settled again against its new side in this very
        // frame, so that a button that shows with it is drawn where it stays, and not where a finger that
        // goes for it at once would miss it.
        Layout::RebuildNow(GetNode());
        for (const Ref<WorldObjectToCanvasPositionSetter>& follower : followers) {
            if (follower) {
                follower->Refresh();
            }
        }
    }
}

bool CornerGivingWay::HidesLess(const Rect& other, const Rect& own) const {
    const Camera* camera = Camera::GetMain();
    // All that his stir fills, so that the card does not lie a breath away from him.
    const std::optional<Rect> hero = camera ? FindHeroRoomOnScreen(*camera) : std::nullopt;
    const auto hidesHero = [&hero](const Rect& rect) { return hero && rect.Overlaps(*hero); };
    // The thing handled first, which the card tells of and which must be seen to be set down; then the hero.
    const auto hides = [&](const Rect& rect) { return std::pair(IsAnyThingUnder(rect), hidesHero(rect)); };
    return hides(other) < hides(own);
}

bool CornerGivingWay::IsAnyThingUnder(const Rect& rect) const {
    const float around = reach * Canvas::GetScaleFactor();
    const Rect room{rect.position - Vec2(around), rect.size + Vec2(2 * around)};
    for (const Ref<WorldObjectToCanvasPositionSetter>& follower : followers) {
        const std::optional<Vec2> thing = follower ? follower->FindTargetOnScreen() : std::nullopt;
        if (thing && room.Contains(*thing)) {
            return true;
        }
        // A tall thing, as a station, rises from its foot toward the corner: all that it draws is kept clear,
        // so that it is seen and can be taken up again.
        if (const std::optional<Rect> drawn = follower ? follower->FindTargetDrawnOnScreen() : std::nullopt;
            drawn && rect.Overlaps(*drawn)) {
            return true;
        }
        // What handles the thing may stand away from it, as buttons lifted over it; it is kept clear too.
        if (const std::optional<Rect> foot = follower ? follower->FindFootOnScreen() : std::nullopt;
            foot && rect.Overlaps(*foot)) {
            return true;
        }
        // The body may stand anywhere up its column: held down under the corner, or lifted with the foot over
        // the thing. The corner leaves the column to it, so that it stays by the thing.
        if (const std::optional<Rect> body = follower ? follower->FindBodyOnScreen() : std::nullopt;
            body && body->GetMax().x > rect.GetMin().x && body->GetMin().x < rect.GetMax().x) {
            return true;
        }
    }
    return false;
}

} // namespace tide
