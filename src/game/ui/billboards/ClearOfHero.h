#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace tide {

class Camera;
class CanvasGroup;

/// Lets a marker that stands in the world give way while it lies over the hero, or the bag that he lost at
/// his death, on the screen: the hero shows through whatever stands before him, and the marker alone, drawn
/// over the world wherever it stands, would hide him or the bag he must find again. The marker is a control,
/// so it does not fade over them: it steps up over them, or else aside by as little as clears both and the
/// other markers, keeping the way it took while that stays clear, and comes back once they are clear. A
/// marker of a thing, as the hammer of a bitten piece, steps first where it stays over that thing, for
/// beyond it, it would seem to mark the next. Only where no step within its reach clears them does it fade
/// to a ghost, which takes no tap. It looks once the view has moved for the frame. Its node needs a
/// `CanvasGroup`.
///
/// A marker that steps off the HUD as well steps down off what the HUD shows over it (see `ClearOfHud`),
/// which would otherwise hide it while the thing it marks is in sight below, and in from the screen's top
/// edge. Under the HUD's foot it stays hidden, as the thing it marks is too.
class ClearOfHero final : public Component {
public:
    static constexpr float GHOST_ALPHA = 0.25f;
    static constexpr float FADE_SECONDS = 0.2f;
    /// Screen pixels left between the marker and what it steps aside from.
    static constexpr float GAP = 8;
    /// How far the marker may step, in widths of itself.
    static constexpr float REACH = 2;

    /// The thing that the marker stands for, if any.
    Ref<SceneNode> marked;
    bool stepsOffHud = false;

    /// The screen pixels that it stands aside by now.
    [[nodiscard]] Vec2 GetStep() const { return _step; }
    [[nodiscard]] float GetAlpha() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Settle();

    /// The screen boxes of the hero and the bag.
    [[nodiscard]] std::vector<Rect> FindHidden(const Camera& camera) const;
    /// Where the other markers that give way are shown.
    [[nodiscard]] std::vector<Rect> FindOtherMarkers() const;
    /// What the HUD and a lesson's card show, with the room kept around them, if this marker steps off them.
    [[nodiscard]] std::vector<Rect> FindHudParts() const;
    /// The screen pixels to step by, from `rest`, that clear `hidden`, `hud` and `others`, if any within its
    /// reach; one that keeps its middle within `own`, where the marked thing is drawn, or nearest it, first.
    [[nodiscard]] std::optional<Vec2> FindStep(const Rect& rest, const std::vector<Rect>& hidden,
                                               const std::vector<Rect>& hud, const std::vector<Rect>& others,
                                               const std::optional<Rect>& own) const;
    /// Screen pixels that one unit of the node's local x and y moves it by.
    [[nodiscard]] Vec2 FindPixelsPerUnit(const Rect& rest);
    void StandAside(Vec2 pixels, Vec2 pixelsPerUnit);
    /// The screen box around the children shown, or an empty one.
    [[nodiscard]] Rect GetShownRect() const;

    Ref<CanvasGroup> _group;
    Vec3 _rest{};
    Vec2 _step{}; ///< Screen pixels it stands aside by now.
    static inline std::vector<ClearOfHero*> _enabled;
};

} // namespace tide
