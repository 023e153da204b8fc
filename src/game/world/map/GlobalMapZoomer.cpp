/*
 * Glides the scroll view's content from its present scale and position to a target, and tells the
 * map's listeners of each zoom. The events go out as soon as the glide is set up, so listeners
 * hear them before the content has moved.
 */
#include "game/world/map/GlobalMapZoomer.h"

#include "engine/base/Time.h"
#include "engine/canvas/controls/ScrollView.h"
#include "game/core/events/MapEvents.h"
#include "game/world/map/GlobalMapLineRenderer.h"

namespace tide {

void GlobalMapZoomer::CenterOnView(RectTransform& viewTrm, bool far, bool animated) {
    const float scale = far ? FAR_ZOOM : 1;
    // The offset is scaled too: a marker at 200 with a scale of 0.7 needs the content at -140.
    // Passing the full duration as already elapsed makes the next update finish at once.
    Animate({scale, -viewTrm.GetAnchoredPosition() * scale}, animated ? 0 : ANIMATION_DURATION);
    if (far) {
        GlobalEvents::Map().ZoomOut.Invoke();
    } else {
        GlobalEvents::Map().ZoomIn.Invoke(viewTrm);
    }
}

void GlobalMapZoomer::ZoomOut() {
    // Coming from a scale of 1, shrinking the offset with the scale keeps the same point in the
    // middle.
    Animate({FAR_ZOOM, scrollRect->content->GetAnchoredPosition() * FAR_ZOOM}, 0);
    globalMapLineRenderer->CleanUp();
    GlobalEvents::Map().ZoomOut.Invoke();
}

void GlobalMapZoomer::Animate(Framing target, float elapsedSeconds) {
    const RectTransform& content = *scrollRect->content;
    _start = {content.GetNode().GetLocalScale().x, content.GetAnchoredPosition()};
    _target = target;
    _elapsedSeconds = elapsedSeconds;
    _isAnimating = true;
    // Movement left over from a drag would otherwise pull against the glide.
    scrollRect->StopMovement();
}

void GlobalMapZoomer::OnUpdate() {
    if (!_isAnimating) {
        return;
    }
    _elapsedSeconds += Time::GetDelta();
    const float progress = Clamp01(_elapsedSeconds / ANIMATION_DURATION);
    _isAnimating = progress < 1;

    RectTransform& content = *scrollRect->content;
    content.GetNode().SetLocalScale(Lerp(_start.scale, _target.scale, progress));
    content.SetAnchoredPosition(Lerp(_start.position, _target.position, progress));
}

} // namespace tide
