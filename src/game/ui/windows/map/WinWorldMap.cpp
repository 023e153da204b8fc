/*
 * Runs the sea chart: it keeps the markers in step with the player's progress, centres the map on
 * what is tapped and draws the route there from the raft. Taps and location changes come in as
 * events; CenterOnView drops the old route before it shows another. The ends of the route's first
 * leg are shared state: while both are set, the follower's late update places the raft's copy
 * afresh where the route comes into view, then shifts it clear of what lies over the chart.
 * HideLines ends that by emptying them.
 */
#include "game/ui/windows/map/WinWorldMap.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/scene/Screen.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/core/utilities/SimpleMath.h"
#include "game/data/GameProfile.h"
#include "game/data/records/World.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/LocationsController.h"
#include "game/world/map/GlobalMapLineRenderer.h"
#include "game/world/map/GlobalMapZoomer.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/map/ScenarioLocationView.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>
#include <iterator>

namespace tide {

namespace {

constexpr float GLIDE_SECONDS = 1;
/// Of the screen's width, on every side.
constexpr float RAFT_COPY_MARGIN = 0.04f;
/// Screen pixels that the raft's copy moves at a time along the route to come out from under the frame.
constexpr float RAFT_COPY_STEP = 2;
/// So that rounding never keeps the copy under what it only touches.
constexpr float TOUCHING = 1.5f;
/// The share of light under which a name or a button on the chart is taken as gone.
constexpr float LEAST_SEEN = 0.05f;

/// How far along the way between two screen points it comes into view. None when it starts in view, or never
/// gets there.
std::optional<float> FindShareOutOfSight(Vec3 from, Vec3 to) {
    // The start is tested against the whole screen, the crossings against a smaller box. On a 1000
    // by 500 screen it loses 80 pixels in both directions about the same centre, which leaves 40
    // on every side.
    Bounds screen{Vec3(Screen::GetSize() / 2.0f, 0), Vec3(Screen::GetSize(), 1)};
    if (screen.Contains(from) || Approximately(Distance(from, to), 0)) {
        return std::nullopt;
    }
    screen.size -= Vec3(Vec2(2 * RAFT_COPY_MARGIN * screen.size.x), 0);
    const std::vector<Vec3> crossings = SimpleMath::FindRectAndLineIntersections(screen, from, to);
    if (crossings.empty()) {
        return std::nullopt;
    }
    // The crossing nearest the start is where the route enters. From x = -200 to x = 500 on that
    // screen, at mid-height, it enters at x = 40, so the share is 240 / 700, about 0.34.
    const Vec3 nearest =
        std::ranges::min(crossings, {}, [from](Vec3 point) { return Distance(from, point); });
    return Distance(from, nearest) / Distance(from, to);
}

} // namespace

bool WinWorldMap::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    if (const Location current = _location->GetCurrentLocation()) {
        SetCurrentLocation(current, false);
    }
    return true;
}

void WinWorldMap::Construct(Container& container) {
    _location = &container.Resolve<GameProfile>().GetLocation();
    _islandsController = container.Resolve<IslandsController>();
    _locationsController = container.Resolve<LocationsController>();
}

void WinWorldMap::OnCreate() {
    raftButton->onClick.Add({this, &WinWorldMap::RaftClicked});
    raftButtonCopy->onClick.Add({this, &WinWorldMap::RaftClicked});
    GlobalEvents::Map().ZoomOut.Add({this, &WinWorldMap::OnZoomOut});
    CollectMarkers();
}

void WinWorldMap::OnEnable() {
    GlobalEvents::Islands().CurrentLocationWasChanged.Add(
        {this, &WinWorldMap::CurrentLocationWasChangedEvent});
}

void WinWorldMap::OnDisable() {
    GlobalEvents::Islands().CurrentLocationWasChanged.Remove(
        {this, &WinWorldMap::CurrentLocationWasChangedEvent});
}

void WinWorldMap::UpdateRaftCopy() {
    if (_linesStart && _linesFinish) {
        UpdateRaftCopy(_linesStart->GetPosition(), _linesFinish->GetPosition());
    }
}

void RaftCopyFollower::OnLateUpdate() {
    map->UpdateRaftCopy();
}

void WinWorldMap::CollectMarkers() {
    for (ScenarioLocationView* sea : GetNode().GetComponentsInChildren<ScenarioLocationView>()) {
        _locationView.emplace_back(sea);
        sea->OnSelected.Add({this, &WinWorldMap::OnLocationSelected});
    }
    for (ScenarioIslandUiView* island : GetNode().GetComponentsInChildren<ScenarioIslandUiView>()) {
        _islandView.emplace_back(island);
        island->OnSelected.Add({this, &WinWorldMap::OnIslandSelected});
        island->OnWrongLocationSelected.Add({this, &WinWorldMap::OnWrongLocation});
        island->OnLanding.Add({this, &WinWorldMap::OnLanding});
    }
}

// The first tap zooms in on the current sea, which sets _centeredOnRaft, and the next closes the
// window. Zooming out or centring on another marker clears the flag again.
void WinWorldMap::RaftClicked() {
    if (_centeredOnRaft) {
        GUIManager::Close(*this);
    } else if (const ScenarioLocationView* current = GetCurrentLocationView()) {
        CenterOnView(*current, false, true);
    }
}

void WinWorldMap::OnLocationSelected(ScenarioLocationView& view) {
    CenterOnView(view, false, true);
}

void WinWorldMap::OnIslandSelected(ScenarioIslandUiView& view) {
    CenterOnView(view, false, true);
}

void WinWorldMap::OnWrongLocation(ScenarioIslandUiView& view) {
    if (ScenarioLocationView* sea = GetLocationView(view.GetLocationConfig())) {
        sea->PlayLocked();
    }
}

void WinWorldMap::OnLanding(ScenarioIslandUiView& view) {
    // The marker has checked the required items, or waived them.
    _islandsController->VisitIsland(view.GetIslandModel(), true);
}

void WinWorldMap::OnZoomOut() {
    _centeredOnRaft = false;
    HideLines();
}

void WinWorldMap::SetCurrentLocation(Location location, bool animated) {
    // A glide still running would go on writing the raft's local position after UpdateMap has
    // moved it to its new parent, so it stops first.
    _glide.Stop();
    if (animated) {
        // This path takes the new sea from the record and not from the argument, so the record
        // must be changed before the event is raised.
        MoveRaftAnimated();
        return;
    }
    UpdateMap();
    if (const ScenarioLocationView* view = GetLocationView(location)) {
        CenterOnView(*view, true, false);
    } else {
        Log::Error("Location view wasn't found");
    }
}

void WinWorldMap::UpdateMap() {
    for (const Ref<ScenarioLocationView>& sea : _locationView) {
        UpdateLocationView(*sea);
    }
    for (const Ref<ScenarioIslandUiView>& island : _islandView) {
        island->SetLocked(!_locationsController->IsLocationAvailable(island->GetLocationConfig()));
    }
}

void WinWorldMap::UpdateLocationView(ScenarioLocationView& view) {
    using enum ScenarioLocationView::LocationNotificationType;
    // The order of the tests matters: no record means locked, and the current sea is told apart
    // before its update mark is read, so being there does not use up its turn as new.
    records::LocationInfo* info = GetAvailableConfigForLocation(view);
    if (!info) {
        view.SetNotificationType(Locked);
    } else if (info->GetLocation() == _location->GetCurrentLocation()) {
        view.SetNotificationType(Current);
        raftButton->GetNode().SetParent(&view.GetAnchor(), KeepPose::Local);
        raftButton->GetNode().SetLocalPosition({});
    } else if (info->GetUpdate() != 0) {
        view.SetNotificationType(Available);
    } else {
        // The first refresh that finds 0 writes 1 to the record, so the sea shows as new once and
        // as available from the next refresh on.
        info->SetUpdate(1);
        view.SetNotificationType(New);
    }
}

/// The glide is measured from the new mooring, so it ends there even if the map is scrolled meanwhile.
void WinWorldMap::MoveRaftAnimated() {
    SceneNode& raft = raftButton->GetNode();
    // Taken in world space before UpdateMap, which hangs the raft on the new anchor and zeroes its
    // local position; read afterwards, it would leave nothing to glide.
    const Vec3 oldMooring = raft.GetPosition();
    UpdateMap();
    const Vec3 start = raft.GetParent()->InverseTransformPoint(oldMooring);
    const auto glide = [&raft, start](float progress) {
        raft.SetLocalPosition(start * (1 - Clamp01(progress)));
    };
    _glide = TimedRoutines::EveryFrame(GLIDE_SECONDS, {&raft, glide});
}

void WinWorldMap::CenterOnView(const Component& view, bool far, bool animated) {
    // The old route and the flag go first, as the cases below do not all set them. A far view of
    // the current sea does not count as centred, so a tap on the raft then zooms in rather than
    // closes.
    HideLines();
    _centeredOnRaft = false;
    globalMapZoomer->CenterOnView(RectTransform::Of(view.GetNode()), far, animated);
    if (const auto* island = view.GetComponent<ScenarioIslandUiView>()) {
        ShowRouteTo(*island);
    } else if (&view == GetCurrentLocationView()) {
        _centeredOnRaft = !far;
    } else {
        ShowLine(raftButton->GetNode(), view.GetNode());
    }
}

// An island of the current sea gets one straight line. Another is reached in two legs, by way of
// its sea's anchor to its locked button. Without a marker for that sea no line is drawn.
void WinWorldMap::ShowRouteTo(const ScenarioIslandUiView& island) {
    const Location location = island.GetLocationConfig();
    if (location == _location->GetCurrentLocation()) {
        ShowLine(raftButton->GetNode(), island.GetAnchor());
    } else if (const ScenarioLocationView* sea = GetLocationView(location)) {
        ShowLine(raftButton->GetNode(), sea->GetAnchor(), &island.lockedIslandButton->GetNode());
    }
}

void WinWorldMap::ShowLine(SceneNode& p1, SceneNode& p2, const SceneNode* p3) {
    if (p3) {
        globalMapLineRenderer->ShowLine(p1, p2, *p3);
    } else {
        globalMapLineRenderer->ShowLine(p1, p2);
    }
    // Only the first leg is remembered, even with a third point, so the raft's copy follows the
    // way to the sea and not on to the island.
    _linesStart = p1;
    _linesFinish = p2;
}

void WinWorldMap::HideLines() {
    globalMapLineRenderer->CleanUp();
    raftButtonCopy->GetNode().SetActive(false);
    // Emptying the ends keeps the follower from switching the copy on again in the next frame.
    _linesStart = nullptr;
    _linesFinish = nullptr;
}

void WinWorldMap::UpdateRaftCopy(Vec3 start, Vec3 finish) {
    const Canvas& canvas = GUIManager::GetMainCanvas();
    const std::optional<float> share =
        FindShareOutOfSight({canvas.WorldToScreen(start), 0}, {canvas.WorldToScreen(finish), 0});
    SceneNode& copy = raftButtonCopy->GetNode().SetActive(share.has_value());
    if (share) {
        // The share was measured in pixels but is applied to world points. The copy must stand
        // here before the next call, which starts from its position.
        copy.SetPosition(start + (finish - start) * *share);
        MoveRaftCopyClear(finish);
    }
}

void WinWorldMap::MoveRaftCopyClear(Vec3 finish) {
    const Canvas& canvas = GUIManager::GetMainCanvas();
    SceneNode& copy = raftButtonCopy->GetNode();
    const Vec3 from = copy.GetPosition();
    const Vec2 way = canvas.WorldToScreen(finish) - canvas.WorldToScreen(from);
    const Rect rect = RectTransform::Of(copy).GetScreenRect();
    const Rect room{rect.position + Vec2(TOUCHING), rect.size - Vec2(2 * TOUCHING)};
    std::vector<Rect> frame = ListShown(raftCopyKeepsClearOf);
    std::ranges::copy(ListBorderAroundView(), std::back_inserter(frame));
    const std::vector<Rect> chart = ListShown(raftCopyKeepsOff);
    // The second round drops the chart's names and buttons and walks the route again from the same
    // point. The share found is one of the way left from the copy, not of the whole route.
    for (const bool isChartToo : {true, false}) {
        if (const std::optional<float> clear =
                FindClearShare(room, way, frame, isChartToo ? chart : std::vector<Rect>{})) {
            copy.SetPosition(from + (finish - from) * *clear);
            return;
        }
    }
    PushRaftCopyIntoView();
}

void WinWorldMap::PushRaftCopyIntoView() {
    if (!raftCopyStaysWithin) {
        return;
    }
    SceneNode& copy = raftButtonCopy->GetNode();
    const Rect rect = RectTransform::Of(copy).GetScreenRect();
    const Rect view = raftCopyStaysWithin->GetScreenRect();
    // With a view from 100 to 900, a copy from 60 to 160 is shifted by 40. A copy larger than the
    // view gets both terms, which work against each other.
    const Vec2 inView =
        glm::max(view.GetMin() - rect.GetMin(), Vec2(0)) + glm::min(view.GetMax() - rect.GetMax(), Vec2(0));
    const std::vector<Rect> overlays = ListShown(raftCopyKeepsClearOf);
    // The search starts from the place already moved into the view and its result adds to that
    // move, which alone remains if nothing is clear.
    const Vec2 shift =
        FindShiftClear({rect.position + inView + Vec2(TOUCHING), rect.size - Vec2(2 * TOUCHING)}, view,
                       overlays)
            .value_or(Vec2(0)) +
        inView;
    const Canvas& canvas = GUIManager::GetMainCanvas();
    const Vec3 from = copy.GetPosition();
    const Vec2 pixelsPerUnit = canvas.WorldToScreen(from + Vec3(1, 1, 0)) - canvas.WorldToScreen(from);
    copy.SetPosition(from + Vec3(shift / pixelsPerUnit, 0));
}

std::optional<float> WinWorldMap::FindClearShare(const Rect& copy, Vec2 way, const std::vector<Rect>& frame,
                                                 const std::vector<Rect>& chart) {
    // A way of 200 pixels gives steps of 0.01. The floor of 2 pixels avoids a division by zero and
    // makes the step 1 for a shorter way, so that only its two ends are tried.
    const float step = RAFT_COPY_STEP / std::max(Length(way), RAFT_COPY_STEP);
    for (float share = 0;; share = std::min(1.0f, share + step)) {
        const Rect moved{copy.position + way * share, copy.size};
        const auto meets = [&moved](const Rect& other) { return other.Overlaps(moved); };
        if (std::ranges::none_of(frame, meets) && std::ranges::none_of(chart, meets)) {
            return share;
        }
        if (share >= 1) {
            return std::nullopt;
        }
    }
}

std::optional<Vec2> WinWorldMap::FindShiftClear(const Rect& copy, const Rect& view,
                                                const std::vector<Rect>& overlays) {
    // The view is widened by as much as the caller drew the copy in, so rounding does not rule out
    // a copy that lies right on its edge.
    const Rect room{view.position - Vec2(TOUCHING), view.size + Vec2(2 * TOUCHING)};
    const auto isClear = [&](Vec2 shift) {
        const Rect moved{copy.position + shift, copy.size};
        const bool isInView = glm::all(glm::greaterThanEqual(moved.GetMin(), room.GetMin())) &&
                              glm::all(glm::lessThanEqual(moved.GetMax(), room.GetMax()));
        return isInView &&
               std::ranges::none_of(overlays, [&](const Rect& over) { return over.Overlaps(moved); });
    };
    const float reach = std::max(view.size.x, view.size.y);
    // Distances grow by 2 pixels and four directions are tried at each, so the first hit is the
    // shortest to within a step. On a tie the earlier direction in the list wins; diagonals are
    // not tried.
    for (float distance = 0; distance <= reach; distance += RAFT_COPY_STEP) {
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            if (isClear(way * distance)) {
                return way * distance;
            }
        }
    }
    return std::nullopt;
}

std::vector<Rect> WinWorldMap::ListBorderAroundView() const {
    if (!raftCopyStaysWithin) {
        return {};
    }
    const Rect view = raftCopyStaysWithin->GetScreenRect();
    const Vec2 reach = Screen::GetSize();
    const Vec2 low = view.GetMin() - reach;
    const Vec2 high = view.GetMax() + reach;
    // The strips overlap at the corners, which does no harm to a plain overlap test. With a view
    // from x = 100 to 900 and a screen 1000 wide, the first runs from -900 to 100.
    return {
        Rect::FromCorners(low, {view.GetMin().x, high.y}),
        Rect::FromCorners({view.GetMax().x, low.y}, high),
        Rect::FromCorners(low, {high.x, view.GetMin().y}),
        Rect::FromCorners({low.x, view.GetMax().y}, high),
    };
}

std::vector<Rect> WinWorldMap::ListShown(const std::vector<Ref<RectTransform>>& rects) {
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& rect : rects) {
        // Fading is read from a CanvasGroup on the rectangle's own node; without one it counts as
        // fully lit. Empty references are skipped.
        const auto* fade = rect ? rect->GetNode().GetComponent<CanvasGroup>() : nullptr;
        if (rect && rect->GetNode().IsActiveInHierarchy() && (!fade || fade->alpha >= LEAST_SEEN)) {
            shown.push_back(rect->GetScreenRect());
        }
    }
    return shown;
}

ScenarioLocationView* WinWorldMap::GetLocationView(Location location) const {
    const auto found = std::ranges::find_if(
        _locationView, [location](const auto& view) { return view->GetLocationConfig() == location; });
    return found != _locationView.end() ? found->Get() : nullptr;
}

ScenarioLocationView* WinWorldMap::GetCurrentLocationView() const {
    return GetLocationView(_location->GetCurrentLocation());
}

records::LocationInfo* WinWorldMap::GetAvailableConfigForLocation(const ScenarioLocationView& view) const {
    for (const auto& info : _location->GetAvailableLocations()) {
        if (info->GetLocation() == view.GetLocationConfig()) {
            return info.get();
        }
    }
    return nullptr;
}

} // namespace tide
