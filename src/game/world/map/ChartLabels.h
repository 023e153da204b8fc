#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <limits>
#include <optional>
#include <vector>

namespace tide {

class CanvasGroup;
class RectTransform;

/// A name or a button on the chart, such as a sea's banner, an island's plate or its landing button, or a
/// picture that takes taps, as an island, a buoy or the raft. It gives way where the chart's frame, its title
/// and its buttons would cut it or something over the chart would hide it, taking no taps while unseen, and
/// fades back in once clear.
class ChartLabel final : public Component {
public:
    Link<CanvasGroup> fade{this, "fade"};
    /// Whether it takes taps while seen, as it was built: a name lets them through to its island.
    bool takesTaps = true;
    /// A picture that a finger taps, as an island or a buoy, rather than a text: the frame may cut it, as
    /// long as the most of it shows and the part seen is at least this many reference pixels across, and
    /// a chosen island's panel may lie on it, as long as it leaves its middle, where a finger taps it, but
    /// the frame's title and buttons may not. Nothing else makes it give way. Zero for a text, which shows
    /// only whole.
    float leastSeen = 0;
    /// As `leastSeen`, for a picture that takes no taps, as a ship or a whale on the open water: it shows
    /// only whole, and gives way as soon as the frame would cut it.
    static constexpr float WHOLE = std::numeric_limits<float>::infinity();
    /// The picture that it names or serves, if any, as an island for its plate and its landing button: it
    /// shows only while that picture does, so that none stands alone beside a place dragged out of sight.
    Ref<ChartLabel> picture;
    /// Whether, where a side of the frame would cut it, it slides along its row into the frame, as far as its
    /// middle stays over its picture: an island's name, which may be wider than the island, so that an
    /// island that shows by a side of the frame shows named.
    bool slidesInward = false;

private:
    friend class ChartLabels;
    /// Where it stands as laid out, in its parent, once it has slid.
    std::optional<Vec2> _rest;
};

/// Over the chart's window, after the chart: each frame, lets every label in the viewport show only where it
/// lies whole inside the frame and while its picture shows, clear of what stands over the chart and of the
/// clouds on the seas not yet charted, and every picture only while the frame leaves it more than a sliver
/// and its middle in sight, so that nothing a player reads or taps is cut, covered or half veiled. A popup
/// over the chart changes none of it: the chart stays drawn under the popup's dim, as any window does. The
/// route leaves out its dots where it passes under a label that shows or a picture of the chart, so that none
/// shows through it, and stops short of a label by half a dot.
class ChartLabels final : public Component {
public:
    static constexpr float FADE_PER_SECOND = 6;

    Link<RectTransform> viewport{this, "viewport"};
    /// What stands over the chart where it shows: the title, the buttons, a chosen island's panel.
    std::vector<Ref<RectTransform>> overlays;
    /// Those of the overlays that are fixed on the frame, as its title and buttons: a picture gives way where
    /// any of them lies on it even in part, as the chart's edge would seem to run under it there.
    std::vector<Ref<RectTransform>> frameParts;
    /// The clouds of each sea: while they show at all, every cloud hides the labels that it touches, but
    /// those on the clouds themselves.
    std::vector<Ref<CanvasGroup>> veils;
    /// The pictures that the route passes under: the islands, the buoys and the sights on the open water.
    std::vector<Ref<RectTransform>> pictures;

private:
    struct Veil {
        const SceneNode* clouds;
        std::vector<Rect> pictures;
    };

    void OnLateUpdate() override;
    [[nodiscard]] bool IsClear(const RectTransform& label, const std::vector<Veil>& shown) const;
    [[nodiscard]] bool IsItsPictureSeen(const ChartLabel& label) const;
    /// Where it slides inward, back to where it is laid out and then into the frame, as far as it may and
    /// where it lies on none of `others` that it does not lie on as laid out.
    void SlideInward(ChartLabel& label, const std::vector<Rect>& others) const;
    /// The pictures, and the labels that showed at the last frame, in screen pixels.
    [[nodiscard]] std::vector<Rect> ListShownBefore(const std::vector<ChartLabel*>& labels) const;
    [[nodiscard]] bool IsPictureClear(const RectTransform& picture, float leastSeen) const;
    /// Whether the frame's title or one of its buttons lies on the picture.
    [[nodiscard]] bool IsUnderTheFrame(const RectTransform& picture) const;
    /// Whether the frame leaves enough of the picture to be seen and tapped.
    [[nodiscard]] bool IsMostlyInFrame(const RectTransform& picture, float leastSeen) const;
    /// Whether something that shows over the chart, as the frame's title or the island's panel, lies over
    /// the picture's middle or the middle of what the frame leaves of it, where a tap on it would meet that
    /// instead.
    [[nodiscard]] bool IsMiddleCovered(const RectTransform& picture) const;
    /// What of an overlay, if shown, lies over the view: beyond the view the chart does not show, so a
    /// place lying across the view's edge is covered only where its part in view is.
    [[nodiscard]] Rect FindCoverOverView(const Ref<RectTransform>& overlay) const;
    [[nodiscard]] std::vector<Veil> ListVeilsShown() const;
    /// The pictures that show, in screen pixels: a place that has given way at the frame does not.
    [[nodiscard]] std::vector<Rect> ListPicturesShown() const;
    /// Each leg of the route leaves a gap under each label that shows, and under each picture.
    void LeaveGapsUnder(const std::vector<Rect>& labels, const std::vector<Rect>& shownPictures) const;
};

} // namespace tide
