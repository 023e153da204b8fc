#pragma once

#include "engine/base/Geometry.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/WinBase.h"

#include <optional>
#include <vector>

namespace tide {

class GlobalMapLineRenderer;
class GlobalMapZoomer;
class IslandsController;
class LocationsController;
class MyButton;
class RectTransform;
class ScenarioIslandUiView;
class ScenarioLocationView;

/// The chart of every sea and story island, on which the player picks where to go.
class WinWorldMap final : public WinBase {
public:
    Link<MyButton> raftButton{this, "raftButton"};
    /// Stands in for the raft at the screen's edge while the route leads out of sight.
    Link<MyButton> raftButtonCopy{this, "raftButtonCopy"};
    /// What stands fixed over the chart, as its title and buttons: the raft's copy moves on along the route
    /// from under them, so that a tap meant for one never meets the other. Those hidden do not count.
    std::vector<Ref<RectTransform>> raftCopyKeepsClearOf;
    /// The chart's own names and buttons: the raft's copy moves on off them too, where the route leaves it
    /// room clear of the frame's. Those hidden or faded out do not count.
    std::vector<Ref<RectTransform>> raftCopyKeepsOff;
    /// Where the chart shows inside the frame: the raft's copy moves on along the route until the frame's
    /// border cuts none of it.
    Ref<RectTransform> raftCopyStaysWithin;
    Link<GlobalMapZoomer> globalMapZoomer{this, "globalMapZoomer"};
    Link<GlobalMapLineRenderer> globalMapLineRenderer{this, "globalMapLineRenderer"};

    bool ShowWindow(const Value& setup) override;
    /// Each frame while the route is shown, once the chart has glided in that frame: the raft's copy stands
    /// where the route leaves the screen.
    void UpdateRaftCopy();

private:
    using Location = const models::LocationConfig*;

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CollectMarkers();

    // Taps

    /// Zooms in on the raft, or closes the map when it has done so already.
    void RaftClicked();
    void OnLocationSelected(ScenarioLocationView& view);
    void OnIslandSelected(ScenarioIslandUiView& view);
    void OnWrongLocation(ScenarioIslandUiView& view);
    void OnLanding(ScenarioIslandUiView& view);
    void OnZoomOut();

    // The raft and the markers

    void SetCurrentLocation(Location location, bool animated);
    void CurrentLocationWasChangedEvent(Location location) { SetCurrentLocation(location, true); }
    void UpdateMap();
    void UpdateLocationView(ScenarioLocationView& view);
    void MoveRaftAnimated();

    // The route

    void CenterOnView(const Component& view, bool far, bool animated);
    void ShowRouteTo(const ScenarioIslandUiView& island);
    void ShowLine(SceneNode& p1, SceneNode& p2, const SceneNode* p3 = nullptr);
    void HideLines();
    void UpdateRaftCopy(Vec3 start, Vec3 finish);
    /// Moves the copy on along the route towards `finish` until it is clear of the frame's and the chart's,
    /// else of the frame's alone; else, where the route in view is too short to hold it, it leaves the route.
    void MoveRaftCopyClear(Vec3 finish);
    /// Moves the copy off the route the least way that takes it wholly into the view and clear of the frame's
    /// title and buttons and the island's panel, or else just into the view.
    void PushRaftCopyIntoView();
    /// The least shift straight across or up that brings the copy's screen rectangle inside `view` and clear
    /// of `overlays`, if any.
    [[nodiscard]] static std::optional<Vec2> FindShiftClear(const Rect& copy, const Rect& view,
                                                            const std::vector<Rect>& overlays);
    /// The least share of `way` that takes the copy's screen rectangle clear of them all, if any.
    [[nodiscard]] static std::optional<float> FindClearShare(const Rect& copy, Vec2 way,
                                                             const std::vector<Rect>& frame,
                                                             const std::vector<Rect>& chart);
    /// The frame's border round the chart's view, as four strips reaching well beyond the screen.
    [[nodiscard]] std::vector<Rect> ListBorderAroundView() const;
    /// The screen rectangles of those shown and not faded out.
    [[nodiscard]] static std::vector<Rect> ListShown(const std::vector<Ref<RectTransform>>& rects);

    [[nodiscard]] ScenarioLocationView* GetLocationView(Location location) const;
    [[nodiscard]] ScenarioLocationView* GetCurrentLocationView() const;
    /// Null for a sea that is still locked.
    [[nodiscard]] records::LocationInfo*
    GetAvailableConfigForLocation(const ScenarioLocationView& view) const;

    records::Location* _location = nullptr;
    Ref<IslandsController> _islandsController;
    Ref<LocationsController> _locationsController;
    std::vector<Ref<ScenarioIslandUiView>> _islandView;
    std::vector<Ref<ScenarioLocationView>> _locationView;
    // The ends of the route's first leg; empty without a route.
    Ref<SceneNode> _linesStart;
    Ref<SceneNode> _linesFinish;
    RoutineHandle _glide;
    bool _centeredOnRaft = false;
};

/// Moves the chart's raft copy in each frame after the chart has glided, so that where it stands is where it
/// shows: it lies on a node drawn after the chart's view.
class RaftCopyFollower final : public Component {
public:
    Link<WinWorldMap> map{this, "map"};

private:
    void OnLateUpdate() override;
};

} // namespace tide
