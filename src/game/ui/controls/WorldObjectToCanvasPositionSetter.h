#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "game/core/processes/ProcessFlag.h"
#include "game/ui/controls/HeroOnScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tide {

class Camera;
class RectTransform;
class Selectable;
class UpdateProcessHelper;

/// Keeps its node over a thing in the world, until it is disabled. Its parent must cover the canvas. It
/// follows once a frame while its update's flags let it, late in the frame, once the world has moved and
/// the hero has taken his pose, so that it is drawn by the world as that is drawn.
class WorldObjectToCanvasPositionSetter final : public Component {
public:
    /// Canvas units by which a text's box runs beyond its letters, which a node that keeps off texts may
    /// lie on.
    static constexpr float TEXT_RIM = 4;

    /// Moves the node from the thing, in reference pixels of a screen 1080 high. It keeps its share of the
    /// screen's height on any screen, as the world does: a taller canvas gets a longer shift.
    Vec2 screenShift{};
    /// `body`, a part of this node, is kept below each of these that is shown. Both may be left empty.
    std::vector<Ref<RectTransform>> ceilings;
    Ref<RectTransform> body;
    /// `foot`, a part of this node, is kept above what is shown of each of these, which may be mere holders
    /// of other nodes, such as a stack of hints. Both may be left empty.
    std::vector<Ref<RectTransform>> floors;
    Ref<RectTransform> foot;
    /// What the thing fills of the world, if that is known. Where `foot` would lie on the thing, as when the
    /// floors lift it there, it stands over the thing instead, or else under it, so that the thing is seen;
    /// only where all that the node shows stays on the canvas. A `body` apart from `foot` stands right over
    /// it, so that nothing else of the world lies between them.
    std::function<std::optional<Bounds>()> targetBounds;
    /// Whether `foot` is also kept off the hero's figure, as a bubble is over the hero who reads or speaks
    /// it: above him, or beside him where a ceiling leaves no room above.
    bool staysAboveHero = false;
    /// Whether `foot`, kept off the hero, may lie over the tool in his hand where no way off all of him is
    /// clear, as a note whose page turner would otherwise rise over the top bar's buttons. It keeps off his
    /// body still; once placed, it keeps off his body alone, so that the tool swings under it and it waits
    /// for its tap where it was placed.
    bool mayLieOverTool = false;
    /// Whether `foot`, where it would lie on the hero's figure, slides along its row off him, as the building
    /// widget's buttons under a piece that he stands just beyond, or else, with no `body` shown apart, stands
    /// right over the thing; only where it stays by the thing, off it, off the floors and on the canvas with
    /// all that the node shows. A `body` apart from it keeps its place.
    bool footOffHero = false;
    /// Whether `body`, apart from `foot`, slides aside off the hero's figure at the height it stands at, as a
    /// panel over a piece beside the hero, where it stays on the canvas and off its ceilings.
    bool bodyBesideHero = false;
    /// A part of `foot` that points at the point the node follows, wherever the node gives way to the rest:
    /// its pivot is its tip, which hangs below its parent at rest. It is turned and stretched from the
    /// parent's nearest edge to that point, and stops at the hero's outline where he stands in its way.
    /// May be left empty.
    Ref<RectTransform> tail;
    /// Whether `tail` points at the hero's crown rather than at the point that the node follows, as his
    /// speech's does, which follows the view and stays where it was made when the view leaves him.
    bool tailAtHero = false;
    /// If set, how far inside the canvas's edges its node is kept, in canvas units, so that what it carries
    /// can still be tapped when the thing is at the edge of the screen or beyond it.
    std::optional<Vec2> margin;
    /// If above zero, `body` keeps off the controls that stand under it, on every canvas but its own, as the
    /// buttons of a window or a mark over a piece of the raft, where it can do so by moving at most this many
    /// canvas units up, down or aside, staying on the canvas, below its ceilings and off the hero whom it
    /// stays above. Where it cannot, it stays where the rest put it.
    float controlsReach = 0;
    /// How far `body` may go to step off a ceiling that it lies on where no place within `controlsReach` is
    /// clear, as between a window's title and the warning line lifted just under it; no further than
    /// `controlsReach` if not above it.
    float ceilingsReach = 0;
    /// Layers whose shown texts and pictures `body` keeps off as it does the controls, as a window's title,
    /// the description the player reads there or an item's icon. May be left empty.
    std::vector<Ref<SceneNode>> textLayers;
    /// Where things of the world that `body` keeps off as it does the controls are drawn, in pixels from the
    /// bottom left of the screen, as a piece being placed. May be left empty.
    std::function<std::vector<Rect>()> worldThings;
    /// Whether the node keeps the way that it gave way by, once found, as long as what it covers there grows
    /// no worse as its size changes or the view drifts: a note stays where it is read as its pages turn, and
    /// does not leap beside the hero for a page a line shorter.
    bool holdsPlace = false;

    /// `offset` is in the world.
    void SetTarget(SceneNode* target, ProcessFlag flags, Vec3 offset = {});
    /// Keeps `part`, of this node, where it is drawn now, as a button that a finger has just tapped, while
    /// the thing stays where the tap leaves it, as a piece that its own turn button turned: what the tap
    /// changes, as the thing's middle or the buttons beside it, moves nothing from under a second tap. It
    /// goes with the view as the world does and gives way to nothing but the canvas's edges, until the thing
    /// is moved on, another is followed, `part` is hidden, or a moment has passed with no finger down, time
    /// enough for the second tap.
    void HoldStill(RectTransform& part);
    /// Follows the thing now, as on its next update, when what it gives way to has moved meanwhile, and
    /// again once the frame's poses are set, if they are still to come.
    void Refresh();
    /// The thing that the node follows, if any.
    [[nodiscard]] const SceneNode* GetTarget() const { return _target.Get(); }
    /// Where the thing is on the screen, in pixels from the bottom left, while the node follows it; it may
    /// lie beyond the node where `margin` holds the node inside the edges.
    [[nodiscard]] std::optional<Vec2> FindTargetOnScreen() const;
    /// Where `foot` is drawn, in pixels from the bottom left, while the node follows the thing and `foot` is
    /// shown; it may stand well away from the thing, as where it gives way to the floors.
    [[nodiscard]] std::optional<Rect> FindFootOnScreen() const;
    /// Where `body` is drawn, in pixels from the bottom left, while the node follows the thing and `body` is
    /// shown.
    [[nodiscard]] std::optional<Rect> FindBodyOnScreen() const;
    /// Where the thing is drawn, in pixels from the bottom left, while the node follows it and
    /// `targetBounds` knows what it fills.
    [[nodiscard]] std::optional<Rect> FindTargetDrawnOnScreen() const;
    /// Where the hero's figure was drawn, in pixels from the bottom left, when the node last followed the
    /// thing, if it keeps off him and he was in sight, and in which frame: that frame draws him there, as the
    /// node follows once his pose is set.
    struct HeroFollowed {
        std::optional<Rect> figure;
        std::int64_t frame = -1;
    };
    [[nodiscard]] const HeroFollowed& GetHeroFollowed() const { return _heroFollowed; }
    /// Whether the node gives way to the hero's figure.
    [[nodiscard]] bool KeepsOffHero() const { return staysAboveHero || footOffHero || bodyBesideHero; }

private:
    void Construct(Container& container) override;
    void OnDisable() override;
    /// Asks for the node to follow the thing later in this frame, as its update under the flags does.
    void MarkDue();
    /// Follows the thing, if it is due to in this frame, once every pose and the view are set, so that the
    /// node is drawn where the world is drawn, not where it stood before the hero's pose was set.
    void PlaceIfDue();
    void Follow();
    /// From `place`, by the thing, to where the node keeps clear of all that it gives way to; `room` is the
    /// hero's, for a node that holds its place.
    void GiveWay(Vec2 place, const std::optional<Rect>& room, const Camera& camera, Vec2 canvasSize);
    /// A button of the node that a finger has just come down on is held still as a tapped one is: what the
    /// node gives way to may move under the press, as the hero's stir or the room kept round him, and would
    /// carry the button from under the finger before it lifts.
    void HoldPressedPartStill();
    /// Where `HoldStill` holds a part, there; false where it holds none, or lets go now.
    [[nodiscard]] bool KeepHeldPartStill(const Camera& camera, Vec2 canvasSize);
    /// Keeps the way that it gave way by, and what it covers there: off the hero's `room`, or, for a node
    /// that may lie over the tool in his hand, off his `bodyRoom`.
    void HoldPlace(Vec2 place, const std::optional<Rect>& room, const std::optional<Rect>& bodyRoom,
                   Vec2 canvasSize);
    /// Gives way again as it last did, where that covers no more of the edge and the ceilings than it covered
    /// then.
    [[nodiscard]] bool TryToHoldPlace(Vec2 place, const std::optional<Rect>& hero, Vec2 canvasSize);
    /// Where `foot`, held clear of the hero, would now lie on him, off him again the way it gave way to him.
    void StayOffHeroAsHeld(const std::optional<Rect>& hero, Vec2 canvasSize);
    [[nodiscard]] std::vector<Rect> FindShownCeilings(const SceneNode& space) const;
    /// The shown ceilings with all that they draw, as the captions that hang below a row of buttons.
    [[nodiscard]] std::vector<Rect> FindDrawnCeilings(const SceneNode& space) const;
    /// Where a ceiling is drawn, with all that it draws, in the space of `space`, if it is seen.
    [[nodiscard]] static std::optional<Rect> FindDrawnCeiling(const Ref<RectTransform>& ceiling,
                                                              const SceneNode& space);
    /// Of `ceilings`: whether `own` lies on each as it is drawn.
    [[nodiscard]] std::vector<bool> FindCeilingsLainOn(const Rect& own, const SceneNode& space) const;
    void KeepBelowCeilings();
    /// Above the floors; and where that would put `foot` on the thing, over the thing or else under it. A
    /// `body` apart from `foot` keeps its place by the thing, and only stands clear above a lifted `foot`.
    void KeepFootClear(const Camera& camera, Vec2 canvasSize);
    /// How far `body`, at `ownBody` as the node stands before `foot` gives way, goes as `foot` goes by
    /// `footShift` to `footPlace`: as far where they are one, or else no further than to stand clear above
    /// it.
    [[nodiscard]] float FindBodyShift(const Rect& ownBody, const Rect& footPlace, float footShift) const;
    /// Where the thing is drawn, in the space of this node's parent.
    [[nodiscard]] std::optional<Rect> FindTargetRect(const Camera& camera, Vec2 canvasSize) const;
    [[nodiscard]] std::vector<Rect> FindShownFloors(const SceneNode& space) const;
    void KeepFootBesideHero(const Camera& camera, Vec2 canvasSize);
    /// How far `foot` goes to lie off `figure`, in the space of the node's parent: none where it lies off it
    /// already, nothing where no way is clear; `held`, a way it took before, wherever that is still clear.
    [[nodiscard]] std::optional<Vec2> FindFootWayOffHero(const Rect& figure, const Camera& camera,
                                                         Vec2 canvasSize,
                                                         std::optional<Vec2> held = std::nullopt) const;
    /// Off the hero's figure, as `FindWayOffHero` finds.
    void KeepAboveHero(const Camera& camera, Vec2 canvasSize);
    /// How far to move the node from where `own`, the shown `foot`, lies on the hero: up over his head, or,
    /// where that would lift `body` into a ceiling, beside him if `body` leaves the point that the node
    /// follows in sight there, both in the space of the node's parent. None where neither is clear; the
    /// node then goes up and slides along the ceiling that it meets there.
    [[nodiscard]] std::optional<Vec2> FindWayOffHero(const Rect& own, const Rect& hero,
                                                     Vec2 canvasSize) const;
    /// Where `body`, kept off the hero, still lies on a ceiling, below it, as it may for a node that may lie
    /// over the tool in his hand: the controls under the ceilings stay within reach.
    void KeepBelowCeilingsOverTool();
    /// Aside off the hero's figure, to the nearer side that is clear.
    void KeepBodyBesideHero(const Camera& camera, Vec2 canvasSize);
    /// Where the hero holds `body` up against the side of a ceiling, along it to its nearer side, if that is
    /// clear of the others.
    void KeepBesideCeilings(Vec2 canvasSize);
    /// Off the controls under `body`, to the nearest clear place within `controlsReach`: across, on a fine
    /// grid or with an edge just beyond an edge of what stands near; up or down, wherever it is clear.
    void KeepOffControls(const Camera& camera, Vec2 canvasSize);
    /// For `KeepOffControls`, the rises of `own`, shifted `across`, that leave it clear of each of `near` in
    /// its columns and on `canvas`, within `controlsReach`: none, the ends of its reach, or beside a span.
    [[nodiscard]] static std::vector<float> FindClearRises(const Rect& own, float across,
                                                           const std::vector<Rect>& near, const Rect& canvas,
                                                           float reach);
    /// For `KeepOffControls`, the shortest shift within `reach` that leaves `own` on `canvas` and off each of
    /// `controls` and `blocked`, if there is one.
    [[nodiscard]] static std::optional<Vec2> FindNearestClearShift(const Rect& own,
                                                                   const std::vector<Rect>& controls,
                                                                   const std::vector<Rect>& blocked,
                                                                   const Rect& canvas, float reach);
    /// The shifts along one axis (0 across, 1 up) of a body that spans `low` to `high` on it, for
    /// `KeepOffControls`: the grid's, and those that set an edge of it just beyond, or on, an edge of each of
    /// `near`.
    [[nodiscard]] static std::vector<float>
    FindShiftsAlong(float low, float high, const std::vector<Rect>& near, int axis, float reach);
    /// The controls that `body` keeps off, in the space of the node's parent: shown and usable, none of this
    /// node's own, none that a window's backdrop keeps from taps, and none so large that it fills much of the
    /// screen, as a backdrop itself.
    [[nodiscard]] std::vector<Rect> FindControls(Vec2 canvasSize) const;
    /// The texts and the pictures, as icons, shown on `textLayers`, in the space of the node's parent, none
    /// of this node's own.
    [[nodiscard]] std::vector<Rect> FindShown(Vec2 canvasSize) const;
    /// Upright and as laid out, so that the node gives way to the rest as it stands at rest.
    void RestTail();
    /// Where it is laid out in the node, so that it gives way with the node from there.
    void RestBody();
    /// Where `body` stands apart from `foot` and what the thing fills is known, just over that.
    void StandBodyOverThing(const Camera& camera, Vec2 canvasSize);
    /// Whether `body` and `foot` are apart, neither holding the other, as a panel over a row of buttons.
    [[nodiscard]] bool AreBodyAndFootApart() const;
    /// From its parent's nearest edge to `aim`, in the space of the node's parent.
    void AimTail(Vec2 aim, const Camera& camera, Vec2 canvasSize);

    std::shared_ptr<UpdateProcessHelper> _updater;
    std::int64_t _dueFrame = -1;
    HeroFollowed _heroFollowed;
    Ref<SceneNode> _target;
    Vec3 _offset{};
    /// Where the node stands before it gives way to anything, in the space of its parent.
    Vec2 _place{};
    /// Where the tail stands at rest: its tip from its anchor, and its size.
    struct TailRest {
        Vec2 tip;
        Vec2 size;
    };
    std::optional<TailRest> _tailRest;
    std::optional<Vec2>
        _bodyRest; ///< Where `body` is anchored as laid out, where it stands apart from `foot`.
    /// How the node gave way when it last found its way, and what it covered then, in the space of its
    /// parent.
    struct HeldPlace {
        Vec2 shift;        ///< From the place by the thing.
        Vec2 bodyPosition; ///< Where `body` was anchored, which gives way apart from `foot`.
        Rect body;
        Rect foot;
        std::optional<Rect> hero;         ///< Where he was drawn, if `foot` was shown.
        std::vector<bool> ceilingsLainOn; ///< Of `ceilings`: whether `body` lay on each as it was drawn.
    };
    std::optional<HeldPlace> _held;
    /// What `HoldStill` holds, the point of the world drawn under its middle, where the thing stood once
    /// the tap had moved it, as the next follow finds it, and when a finger was last down.
    struct HeldStill {
        Ref<RectTransform> part;
        Vec3 spot;
        std::optional<Vec3> thingAt;
        double liftedAt = 0; ///< Real seconds.
    };
    std::optional<HeldStill> _heldStill;
    /// The button of the node under a press at the last follow, whose press has been held still.
    Ref<Selectable> _pressed;
    /// The side of the hero that `body` last stood beside: 1 to his right, -1 to his left, 0 for none yet.
    float _sideBesideHero = 0;
    /// The way `foot` took off the hero's figure where his room left it none, while it keeps off his figure.
    std::optional<Vec2> _footWayOffFigure;
    /// Where `foot` last stood off the thing that it would have lain on, for the thing followed now.
    enum class FootSide { None, Over, Under };
    FootSide _footSide = FootSide::None;
    /// Where the thing stood in the world when `foot` took its side: moved elsewhere, as a piece tapped onto
    /// another cell, it takes the side that its place calls for afresh.
    Vec3 _footSideTakenAt{};
    /// The way `foot` took off the hero's room, while it keeps off his room.
    std::optional<Vec2> _footWayOffRoom;
    /// The room round the hero that the node keeps off, held while he and the view stand still.
    HeldHeroRoom _heroRoom;
    /// The room round his body alone, the tool in his hand left out, for a node that may lie over the tool.
    HeldHeroRoom _bodyRoom{false};
};

} // namespace tide
