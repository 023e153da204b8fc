#include "game/world/map/ChartClearance.h"

#include "engine/base/Time.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "game/core/events/MapEvents.h"
#include "game/world/map/GlobalMapZoomer.h"

#include <algorithm>

namespace tide {

namespace {

/// So that rounding never keeps a place under an overlay that it only touches.
constexpr float TOLERANCE = 0.5f;
/// How far past its middle a place cut by the frame is kept in view, so that more than its half shows.
constexpr float BEYOND_HALF = 4 * TOLERANCE;

/// The shifts that would put the place over the overlay, as an open rectangle.
Rect Blocked(const Rect& place, const Rect& overlay) {
    return Rect::FromCorners(overlay.GetMin() - place.GetMax(), overlay.GetMax() - place.GetMin());
}

bool IsWithin(Vec2 shift, const Rect& travel) {
    const Vec2 low = travel.GetMin() - Vec2(TOLERANCE);
    const Vec2 high = travel.GetMax() + Vec2(TOLERANCE);
    return shift.x >= low.x && shift.x <= high.x && shift.y >= low.y && shift.y <= high.y;
}

bool IsInside(Vec2 shift, const Rect& blocked) {
    const Vec2 low = blocked.GetMin() + Vec2(TOLERANCE);
    const Vec2 high = blocked.GetMax() - Vec2(TOLERANCE);
    return shift.x > low.x && shift.x < high.x && shift.y > low.y && shift.y < high.y;
}

std::optional<Rect> ToLocal(const RectTransform& space, const Rect& screen) {
    const std::optional<Vec2> one = space.ScreenToLocal(screen.GetMin());
    const std::optional<Vec2> other = space.ScreenToLocal(screen.GetMax());
    if (!one || !other) {
        return std::nullopt;
    }
    return Rect::FromCorners(glm::min(*one, *other), glm::max(*one, *other));
}

std::vector<Rect> ListShown(const std::vector<Ref<RectTransform>>& rects, const RectTransform& space) {
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& rect : rects) {
        if (rect && rect->GetNode().IsActiveInHierarchy()) {
            if (const std::optional<Rect> local = ToLocal(space, rect->GetScreenRect())) {
                shown.push_back(*local);
            }
        }
    }
    return shown;
}

/// What of each overlay lies over the view: beyond it the chart does not show, so nothing there is covered.
std::vector<Rect> ListOverView(const std::vector<Rect>& overlays, const Rect& view) {
    std::vector<Rect> over;
    for (const Rect& overlay : overlays) {
        if (const Rect common = overlay.Intersection(view); !common.IsEmpty()) {
            over.push_back(common);
        }
    }
    return over;
}

/// The shifts that would leave the place in view but cut by an edge of it, so that less than `kept` of it
/// shows across that edge: one open rectangle for each edge.
std::vector<Rect> BlockedByCuts(const Rect& place, const Rect& view, Vec2 kept) {
    std::vector<Rect> blocked;
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        Vec2 low;
        Vec2 high;
        // Across the edge, the place overlaps the view.
        low[other] = view.GetMin()[other] - place.GetMax()[other];
        high[other] = view.GetMax()[other] - place.GetMin()[other];
        // The low edge cuts off the place's low side, the high edge its high side.
        low[axis] = view.GetMin()[axis] - place.GetMax()[axis];
        high[axis] = view.GetMin()[axis] - place.GetMax()[axis] + kept[axis];
        blocked.push_back(Rect::FromCorners(low, high));
        low[axis] = view.GetMax()[axis] - place.GetMin()[axis] - kept[axis];
        high[axis] = view.GetMax()[axis] - place.GetMin()[axis];
        blocked.push_back(Rect::FromCorners(low, high));
    }
    return blocked;
}

/// The shifts that would leave the place in view but cut by an edge of it to less than its half, so that it
/// gives way there and seems missing until the chart is dragged. A place left with only its half in view,
/// give or take rounding, may give way too.
std::vector<Rect> BlockedBySlivers(const Rect& place, const Rect& view) {
    return BlockedByCuts(place, view, place.size / 2.0f + Vec2(BEYOND_HALF));
}

/// The shifts that would leave the place in view but cut by an edge of it at all: the frame's board, beyond
/// the edge, would seem to lie over it.
std::vector<Rect> BlockedByAnyCut(const Rect& place, const Rect& view) {
    return BlockedByCuts(place, view, place.size);
}

/// The shifts that would leave some of a place in view but not the whole height of its name, which shows only
/// whole, so that the place would seem unnamed until the chart is dragged: one open rectangle for the bottom
/// edge and one for the top. A name cut by a side slides in along its row.
std::vector<Rect> BlockedByCutName(const Rect& place, const Rect& name, const Rect& view) {
    const Rect both =
        Rect::FromCorners(glm::min(place.GetMin(), name.GetMin()), glm::max(place.GetMax(), name.GetMax()));
    // Across, the place or its name overlaps the view.
    const float left = view.GetMin().x - both.GetMax().x;
    const float right = view.GetMax().x - both.GetMin().x;
    // The edge runs across the name or between it and the far side of its place.
    return {
        Rect::FromCorners({left, view.GetMin().y - both.GetMax().y},
                          {right, view.GetMin().y - name.GetMin().y + BEYOND_HALF}),
        Rect::FromCorners({left, view.GetMax().y - name.GetMax().y - BEYOND_HALF},
                          {right, view.GetMax().y - both.GetMin().y}),
    };
}

/// The least shift inside `travel` that lies in none of the blocked rectangles, if any.
std::optional<Vec2> FindLeastShiftOutside(const std::vector<Rect>& blocked, const Rect& travel) {
    // The nearest clear shift lies at no shift, or on an edge of the travel or of a blocked rectangle, so
    // it is among the crossings of those edges.
    std::vector<float> xs{0, travel.GetMin().x, travel.GetMax().x};
    std::vector<float> ys{0, travel.GetMin().y, travel.GetMax().y};
    for (const Rect& rect : blocked) {
        xs.insert(xs.end(), {rect.GetMin().x, rect.GetMax().x});
        ys.insert(ys.end(), {rect.GetMin().y, rect.GetMax().y});
    }
    std::optional<Vec2> best;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 shift{x, y};
            const bool isAllowed = IsWithin(shift, travel) || shift == Vec2();
            if (!isAllowed || (best && Length(shift) >= Length(*best)) ||
                std::ranges::any_of(blocked, [shift](const Rect& rect) { return IsInside(shift, rect); })) {
                continue;
            }
            best = shift;
        }
    }
    return best;
}

std::vector<Rect> ListBlocked(const std::vector<Rect>& places, const std::vector<Rect>& overlays) {
    std::vector<Rect> blocked;
    for (const Rect& place : places) {
        for (const Rect& overlay : overlays) {
            blocked.push_back(Blocked(place, overlay));
        }
    }
    return blocked;
}

} // namespace

std::optional<Vec2> ChartClearance::FindLeastShift(const std::vector<Rect>& places,
                                                   const std::vector<Rect>& overlays, const Rect& travel) {
    return FindLeastShiftOutside(ListBlocked(places, overlays), travel);
}

void ChartClearance::OnCreate() {
    GlobalEvents::Map().ZoomOut.Add({this, [this] { Await(true); }});
    // Close in on a place, the chart stays where that puts it.
    GlobalEvents::Map().ZoomIn.Add({this, [this](RectTransform& /*focused*/) { Await(false); }});
}

void ChartClearance::Await(bool isZoomingOut) {
    _isPending = isZoomingOut;
    _hasZoomGlided = false;
    _isGliding = false;
}

void ChartClearance::OnLateUpdate() {
    ScrollView& scroll = *zoomer->scrollRect;
    if (_isPending && zoomer->IsAnimating()) {
        _hasZoomGlided = true;
    } else if (_isPending) {
        _isPending = false;
        const std::optional<Vec2> position = scroll.IsDragged() ? std::nullopt : FindClearPosition();
        if (position) {
            _from = Vec2(scroll.content->GetNode().GetLocalPosition());
            _to = *position;
            _elapsedSeconds = _hasZoomGlided ? 0 : GLIDE_SECONDS;
            _isGliding = true;
        }
    }
    if (_isGliding) {
        Glide();
    }
}

void ChartClearance::Glide() {
    ScrollView& scroll = *zoomer->scrollRect;
    // A finger or a new zoom takes the chart over.
    if (scroll.IsDragged() || zoomer->IsAnimating()) {
        _isGliding = false;
        return;
    }
    _elapsedSeconds += Time::GetDelta();
    const float progress = Clamp01(_elapsedSeconds / GLIDE_SECONDS);
    _isGliding = progress < 1;
    scroll.content->GetNode().SetLocalPosition({Lerp(_from, _to, progress), 0});
    scroll.StopMovement();
}

std::optional<Vec2> ChartClearance::FindClearPosition() const {
    const ScrollView& scroll = *zoomer->scrollRect;
    const RectTransform& view = scroll.GetRectTransform();
    const Vec2 position = Vec2(scroll.content->GetNode().GetLocalPosition());
    // Where the chart comes to rest within its limits, and the travel left around that.
    const Vec2 resting = scroll.ClampToTravel(position);
    const Rect travel = scroll.GetTravel();
    const Rect room{travel.position - resting, travel.size};
    std::vector<Rect> shown = ListShown(places, view);
    for (Rect& place : shown) {
        place.position += resting - position;
    }
    const std::vector<Rect> overView = ListOverView(ListShown(overlays, view), view.GetRect());
    std::vector<Rect> blocked = ListBlocked(shown, overView);
    const std::size_t underOverlays = blocked.size();
    for (const Rect& place : shown) {
        std::ranges::copy(BlockedBySlivers(place, view.GetRect()), std::back_inserter(blocked));
    }
    const std::size_t atTheFrame = blocked.size();
    std::ranges::copy(ListBlockedForNames(view, resting - position, overView), std::back_inserter(blocked));
    const std::size_t byNames = blocked.size();
    for (const Rect& place : shown) {
        std::ranges::copy(BlockedByAnyCut(place, view.GetRect()), std::back_inserter(blocked));
    }
    // Clear of the frame's title and buttons matters most; then no sliver at the frame, then every name
    // whole by its place, and then every place whole or out of view, each where it can be had too.
    std::optional<Vec2> shift = FindLeastShiftOutside(blocked, room);
    for (const std::size_t kept : {byNames, atTheFrame, underOverlays}) {
        blocked.resize(kept);
        shift = shift ? shift : FindLeastShiftOutside(blocked, room);
    }
    return shift ? std::optional(resting + *shift) : std::nullopt;
}

std::vector<Rect> ChartClearance::ListBlockedForNames(const RectTransform& view, Vec2 offset,
                                                      const std::vector<Rect>& overlays) const {
    std::vector<Rect> blocked;
    for (const NamedPlace& each : named) {
        std::vector<Rect> shown = ListShown({each.place, each.name}, view);
        if (shown.size() < 2) {
            continue;
        }
        for (Rect& rect : shown) {
            rect.position += offset;
        }
        std::ranges::copy(BlockedByCutName(shown[0], shown[1], view.GetRect()), std::back_inserter(blocked));
        std::ranges::copy(ListBlocked({shown[1]}, overlays), std::back_inserter(blocked));
    }
    return blocked;
}

} // namespace tide
