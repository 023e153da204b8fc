/*
 * Each late update, decides which labels and pictures over the viewport may show, and breaks the
 * dotted lines beneath them. It first notes what last showed, then slides certain labels sideways,
 * tests each one against the frame, overlays and clouds, and sets its fade. All those tests are
 * made in screen space, on rectangles measured anew each time. The fade's alpha is the state
 * carried between frames: the next pass reads it to learn what a sliding label must avoid. The
 * gaps come last, since they depend on the alphas just set.
 */
#include "game/world/map/ChartLabels.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/world/map/DottedLine.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

/// The shares of the segment from `start` to `end` that lie inside the rectangle, if any.
std::optional<std::pair<float, float>> Clip(Vec2 start, Vec2 end, const Rect& rect) {
    // Each axis narrows the span of shares still inside. From (0, 0) to (10, 0), a rectangle from
    // x 4 to 6 around that row leaves 0.4 to 0.6.
    float low = 0;
    float high = 1;
    const Vec2 way = end - start;
    for (int axis = 0; axis < 2; ++axis) {
        const float min = rect.GetMin()[axis] - start[axis];
        const float max = rect.GetMax()[axis] - start[axis];
        // A segment that doesn't move along this axis can't be divided by its way: it lies outside
        // for its whole length, or the axis sets no limit.
        if (way[axis] == 0) {
            if (min > 0 || max < 0) {
                return std::nullopt;
            }
            continue;
        }
        const float one = min / way[axis];
        const float other = max / way[axis];
        // Where the segment runs towards lower coordinates, the far edge gives the smaller share,
        // so the two are put in order first.
        low = std::max(low, std::min(one, other));
        high = std::min(high, std::max(one, other));
    }
    return low <= high ? std::optional(std::pair{low, high}) : std::nullopt;
}

} // namespace

void ChartLabels::OnLateUpdate() {
    const float step = FADE_PER_SECOND * Time::GetDelta();
    const std::vector<Veil> shown = ListVeilsShown();
    std::vector<Rect> seen;
    const std::vector<ChartLabel*> labels = viewport->GetNode().GetComponentsInChildren<ChartLabel>();
    // Taken before the loop, while all labels still have the last frame's alpha and position, so
    // the result doesn't depend on the order in which they slide.
    const std::vector<Rect> shownBefore = ListShownBefore(labels);
    for (ChartLabel* label : labels) {
        // A label gives way at once, and comes back by degrees.
        float& alpha = label->fade->alpha;
        if (label->slidesInward) {
            SlideInward(*label, shownBefore);
        }
        const RectTransform& rect = RectTransform::Of(label->GetNode());
        const bool isPicture = label->leastSeen > 0;
        // A picture may be partly cut and ignores the clouds. Any other label must be whole and
        // uncovered, and its picture must pass its own test too.
        const bool isClear = isPicture ? IsPictureClear(rect, label->leastSeen)
                                       : IsClear(rect, shown) && IsItsPictureSeen(*label);
        alpha = isClear ? std::min(1.0f, alpha + step) : 0.0f;
        // A button that has given way takes no tap until it is seen again.
        label->fade->blocksRaycasts = label->takesTaps && alpha > 0;
        // Pictures are left out here because they reach the gaps through their own list, with a
        // narrower margin.
        if (alpha > 0 && !isPicture) {
            seen.push_back(rect.GetScreenRect());
        }
    }
    LeaveGapsUnder(seen, ListPicturesShown());
}

bool ChartLabels::IsClear(const RectTransform& label, const std::vector<Veil>& shown) const {
    const Rect rect = label.GetScreenRect();
    if (rect.Intersection(viewport->GetScreenRect()) != rect) {
        return false;
    }
    const bool isVeiled = std::ranges::any_of(shown, [&](const Veil& veil) {
        // A label that belongs to the clouds' own node isn't hidden by them, or a note on the
        // clouds could never show.
        return !label.GetNode().IsWithin(*veil.clouds) &&
               std::ranges::any_of(veil.pictures,
                                   [&rect](const Rect& cloud) { return cloud.Overlaps(rect); });
    });
    return !isVeiled && std::ranges::none_of(overlays, [&](const Ref<RectTransform>& overlay) {
        return FindCoverOverView(overlay).Overlaps(rect);
    });
}

bool ChartLabels::IsItsPictureSeen(const ChartLabel& label) const {
    const ChartLabel* picture = label.picture.Get();
    if (!picture) {
        return true;
    }
    // Measures the picture afresh instead of reading its alpha, so a name gives way in the same
    // frame as its picture, whichever comes first in the loop.
    return IsPictureClear(RectTransform::Of(picture->GetNode()), picture->leastSeen);
}

void ChartLabels::SlideInward(ChartLabel& label, const std::vector<Rect>& others) const {
    RectTransform& rect = RectTransform::Of(label.GetNode());
    if (!label._rest) {
        label._rest = rect.GetAnchoredPosition();
    }
    // Back to the laid-out position before measuring; otherwise each frame's slide would add to
    // the last. The early return below also leaves the label there.
    rect.SetAnchoredPosition(*label._rest);
    const SceneNode* parentNode = label.GetNode().GetParent();
    const auto* parent = parentNode ? parentNode->GetComponent<RectTransform>() : nullptr;
    const ChartLabel* picture = label.picture.Get();
    if (!parent || !picture) {
        return;
    }
    const Rect rest = rect.GetScreenRect();
    const Rect view = viewport->GetScreenRect();
    const Rect drawing = RectTransform::Of(picture->GetNode()).GetScreenRect();
    // How far the label must move to come into view, held so that its middle stays within the
    // picture's width. With a view from 0 to 100, a label from -15 to 25 needs 15; if the picture
    // ends at 12, its middle goes from 5 to 12 only, and the label, still cut, is then hidden.
    const float into =
        std::max(view.GetMin().x - rest.GetMin().x, 0.0f) + std::min(view.GetMax().x - rest.GetMax().x, 0.0f);
    const float middle = std::clamp(rest.GetCenter().x + into, drawing.GetMin().x, drawing.GetMax().x);
    const Rect slid{{rest.position.x + middle - rest.GetCenter().x, rest.position.y}, rest.size};
    // It slides onto nothing that it does not lie on where it is laid out, as a sight on the open water.
    const bool isClear = std::ranges::none_of(
        others, [&](const Rect& other) { return slid.Overlaps(other) && !rest.Overlaps(other); });
    // The slide is worked out on screen but applied in the parent's units, so both middles are
    // converted and only their difference is used.
    const std::optional<Vec2> from = parent->ScreenToLocal(rest.GetCenter());
    const std::optional<Vec2> to = parent->ScreenToLocal(slid.GetCenter());
    // A label wider than the view can't fit whole, so it stays where it was laid out.
    if (isClear && from && to && rest.size.x <= view.size.x) {
        rect.SetAnchoredPosition(*label._rest + Vec2(to->x - from->x, 0));
    }
}

std::vector<Rect> ChartLabels::ListShownBefore(const std::vector<ChartLabel*>& labels) const {
    // Every picture, that which has given way at the frame too, which shows again as the chart is dragged.
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& picture : pictures) {
        if (picture && picture->GetNode().IsActiveInHierarchy()) {
            shown.push_back(picture->GetScreenRect());
        }
    }
    for (const ChartLabel* label : labels) {
        if (label->fade->alpha > 0 && label->leastSeen == 0) {
            shown.push_back(RectTransform::Of(label->GetNode()).GetScreenRect());
        }
    }
    return shown;
}

bool ChartLabels::IsPictureClear(const RectTransform& picture, float leastSeen) const {
    // The frame test goes first, so the middle of the visible part is only sought when some part
    // is visible.
    return IsMostlyInFrame(picture, leastSeen) && !IsMiddleCovered(picture) && !IsUnderTheFrame(picture);
}

bool ChartLabels::IsUnderTheFrame(const RectTransform& picture) const {
    const Rect rect = picture.GetScreenRect();
    return std::ranges::any_of(frameParts, [&](const Ref<RectTransform>& part) {
        // Rounding may leave a place that the chart was moved clear of a pixel over the edge.
        const Rect common = FindCoverOverView(part).Intersection(rect);
        // Both sides must exceed a pixel: an overlap 40 wide and 1 high is let through.
        return common.size.x > 1 && common.size.y > 1;
    });
}

bool ChartLabels::IsMiddleCovered(const RectTransform& picture) const {
    // A finger taps its middle, or the middle of what the frame leaves of it.
    const Rect whole = picture.GetScreenRect();
    // For a picture from 0 to 100 in a view that starts at 30, these lie at 50 and 65 across; a
    // cover over either one hides it.
    const std::array middles{whole.GetCenter(), whole.Intersection(viewport->GetScreenRect()).GetCenter()};
    return std::ranges::any_of(overlays, [&](const Ref<RectTransform>& over) {
        const Rect cover = FindCoverOverView(over);
        return !cover.IsEmpty() &&
               std::ranges::any_of(middles, [&cover](Vec2 middle) { return cover.Contains(middle); });
    });
}

Rect ChartLabels::FindCoverOverView(const Ref<RectTransform>& overlay) const {
    if (!overlay || !overlay->GetNode().IsActiveInHierarchy()) {
        return {};
    }
    return overlay->GetScreenRect().Intersection(viewport->GetScreenRect());
}

bool ChartLabels::IsMostlyInFrame(const RectTransform& picture, float leastSeen) const {
    const Rect whole = picture.GetScreenRect();
    const Rect seen = whole.Intersection(viewport->GetScreenRect());
    // Scaled by the canvas, to compare with sizes on screen.
    const float least = leastSeen * Canvas::GetScaleFactor();
    const auto isEnough = [&](int axis) {
        return seen.size[axis] >= least || seen.size[axis] >= whole.size[axis];
    };
    // Half the area must show, and enough along each axis. With a least of 60, a picture 100 by 80
    // showing 55 of its width passes on area but fails on width; one only 40 wide must show its
    // full width.
    return !seen.IsEmpty() && 2 * seen.size.x * seen.size.y >= whole.size.x * whole.size.y && isEnough(0) &&
           isEnough(1);
}

std::vector<ChartLabels::Veil> ChartLabels::ListVeilsShown() const {
    std::vector<Veil> shown;
    for (const Ref<CanvasGroup>& veil : veils) {
        if (!veil || !veil->GetNode().IsActiveInHierarchy() || veil->alpha <= 0) {
            continue;
        }
        Veil& clouds = shown.emplace_back(Veil{&veil->GetNode(), {}});
        for (const Image* cloud : veil->GetNode().GetComponentsInChildren<Image>()) {
            // The note on the clouds is no cloud.
            if (!cloud->GetComponentInParent<ChartLabel>()) {
                clouds.pictures.push_back(RectTransform::Of(cloud->GetNode()).GetScreenRect());
            }
        }
    }
    return shown;
}

std::vector<Rect> ChartLabels::ListPicturesShown() const {
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& picture : pictures) {
        // A place that has given way at the frame leaves no gap in the route where nothing shows.
        const auto* place = picture ? picture->GetComponent<ChartLabel>() : nullptr;
        // Reads this frame's alpha, so it must run after the fades are set. A picture without a
        // label counts whenever it is active.
        if (picture && picture->GetNode().IsActiveInHierarchy() && (!place || place->fade->alpha > 0)) {
            shown.push_back(picture->GetScreenRect());
        }
    }
    return shown;
}

void ChartLabels::LeaveGapsUnder(const std::vector<Rect>& labels,
                                 const std::vector<Rect>& shownPictures) const {
    const auto* canvas = GetComponentInParent<Canvas>();
    for (DottedLine* leg : viewport->GetNode().GetComponentsInChildren<DottedLine>()) {
        // Cleared even when there is no canvas, so no gap outlives the label that made it.
        leg->gaps.clear();
        if (!canvas) {
            continue;
        }
        const Rect rect = RectTransform::Of(leg->GetNode()).GetRect();
        const auto toScreen = [&](Vec2 point) {
            return canvas->WorldToScreen(leg->GetNode().TransformPoint({point, 0}));
        };
        // The leg runs along the middle of its rectangle; its ends are taken through the node's
        // transform, so a turned leg is measured along its true direction.
        const Vec2 start = toScreen({rect.GetMin().x, rect.GetCenter().y});
        const Vec2 end = toScreen({rect.GetMax().x, rect.GetCenter().y});
        // A dot that only grazes a picture shows over it too; beside a label, the dots stop half a dot
        // short of it, so that none seems to touch it.
        const float dot = glm::distance(toScreen({0, rect.GetMin().y}), toScreen({0, rect.GetMax().y}));
        const auto leaveGap = [&](const Rect& under, float margin) {
            // With a margin of 8, a label from 100 to 140 takes 92 to 148, which on a level leg
            // from 0 to 400 is the share 0.23 to 0.37. Shares are neither sorted nor merged, so
            // neighbours may overlap.
            const Rect room{under.position - Vec2(margin), under.size + Vec2(2 * margin)};
            if (const auto gap = Clip(start, end, room)) {
                leg->gaps.push_back(*gap);
            }
        };
        for (const Rect& label : labels) {
            leaveGap(label, dot);
        }
        for (const Rect& picture : shownPictures) {
            leaveGap(picture, dot / 2);
        }
    }
}

} // namespace tide
