#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace tide {

class GlobalMapZoomer;
class RectTransform;

/// Once the chart has zoomed out, moves it the least way, within its scroll limits, that takes every place a
/// player taps out from under what stands fixed over the chart and, where it can, leaves none that the
/// frame's edge cuts to less than its half, as that would give way and seem missing until the chart is
/// dragged, none in view whose name the frame's edge or what stands over the chart would cut, as a name
/// shows only whole, and none that the frame's edge cuts at all, as the frame would seem to lie over it.
/// Where no such way exists it stays put. It glides there after a zoom that glided, and jumps after one that
/// jumped.
class ChartClearance final : public Component {
public:
    static constexpr float GLIDE_SECONDS = 0.2f;

    Link<GlobalMapZoomer> zoomer{this, "zoomer"};
    /// The islands', moorings' and raft's pictures.
    std::vector<Ref<RectTransform>> places;
    /// The title and the buttons over the chart; those hidden do not count.
    std::vector<Ref<RectTransform>> overlays;
    /// A place and the name that shows beside it, as an island's picture and its plate.
    struct NamedPlace {
        Ref<RectTransform> place;
        Ref<RectTransform> name;
    };
    /// The places whose names must show with them wherever any of them is in view.
    std::vector<NamedPlace> named;

    /// The least shift, inside `travel`, that takes each of the places clear of each of the overlays, where
    /// such a shift exists. Edges that touch count as clear.
    [[nodiscard]] static std::optional<Vec2>
    FindLeastShift(const std::vector<Rect>& places, const std::vector<Rect>& overlays, const Rect& travel);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Drops any glide under way; a zoom out is then followed to its end and cleared.
    void Await(bool isZoomingOut);
    /// Where the chart should move to, if anywhere.
    [[nodiscard]] std::optional<Vec2> FindClearPosition() const;
    /// The shifts that would cut a name of `named` at the view's edge or leave it out of the view while its
    /// place is in view, or put it under an overlay, `offset` added to where they are drawn now.
    [[nodiscard]] std::vector<Rect> ListBlockedForNames(const RectTransform& view, Vec2 offset,
                                                        const std::vector<Rect>& overlays) const;
    void Glide();

    bool _isPending = false;
    bool _hasZoomGlided = false;
    bool _isGliding = false;
    Vec2 _from{};
    Vec2 _to{};
    float _elapsedSeconds = 0;
};

} // namespace tide
