#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace tide {

class GlobalMapZoomer;
class RectTransform;

/// Once the chart has zoomed out, moves it the least way, within its scroll limits, that takes every place a
/// player taps out from under what stands fixed over the chart. Where no such way exists it stays put.
class ChartClearance final : public Component {
public:
    Link<GlobalMapZoomer> zoomer{this, "zoomer"};
    /// The islands', moorings' and raft's pictures.
    std::vector<Ref<RectTransform>> places;
    /// The title and the buttons over the chart; those hidden do not count.
    std::vector<Ref<RectTransform>> overlays;

    /// The least shift, inside `travel`, that takes each of the places clear of each of the overlays, where
    /// such a shift exists. Edges that touch count as clear.
    [[nodiscard]] static std::optional<Vec2>
    FindLeastShift(const std::vector<Rect>& places, const std::vector<Rect>& overlays, const Rect& travel);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Nudge();

    bool _isPending = false;
};

} // namespace tide
