#pragma once

#include "engine/base/Geometry.h"
#include "engine/canvas/controls/Button.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/progression/tutorial/view/TutorialElement.h"

#include <deque>
#include <optional>
#include <vector>

namespace tide {

class CanvasGroup;
class Image;
class ObjectId;
class RectTransform;

/// The hand, which comes in from one side and beckons until it is sent away; or, at what is used by a drag,
/// lays its finger on it and strokes across it, again and again.
class TutorialAnimatedPointer final : public GameBeh {
public:
    /// How far back from its place of rest the hand beckons, in canvas units.
    static constexpr float BECKON_DISTANCE = 10;
    /// How far the hand's stroke carries it from its place of rest, in canvas units.
    static constexpr float STROKE_DISTANCE = 90;

    Link<Image> image{this, "image"};

    /// Points from the side that `rotationType` names, its place of rest moved by `shift`; with `strokes`,
    /// it strokes from there rather than beckoning.
    void Show(RotationType rotationType, Vec2 shift = {}, bool strokes = false);
    /// Points from another side at once, beckoning there, as a hand already in sight does: only a hand that
    /// comes in is faded in.
    void TurnTo(RotationType rotationType, Vec2 shift = {}, bool strokes = false);
    /// The way and length of the stroke of a hand that points from that side, in canvas units: across the
    /// way it points, up the screen, or to the right for a hand that points up or down.
    [[nodiscard]] static Vec2 FindStroke(RotationType rotationType);
    void Hide(const Callback<>& completeCallback) { AnimateDisappear(completeCallback); }
    /// Draws the hand so much further back, in the direction it points from, than it was authored, so that
    /// its tip comes to the target's edge, not its middle, and covers none of it; a small thing in the world
    /// brings it nearer than authored.
    /// `screenNudge`, in pixels, slides it further, as onto the screen from its edge.
    void StandBackBy(float distance, Vec2 screenNudge = {});
    /// Where the hand would be drawn at rest, in pixels from the bottom left of the screen, were it shown
    /// from that side standing back by so much; what it shows now is left as it is.
    [[nodiscard]] Rect FindRestOnScreen(RotationType rotationType, Vec2 shift, float distance);
    /// Whether it has come to its place and beckons there, not on its way in or out.
    [[nodiscard]] bool IsBeckoning() const { return _isBeckoning; }
    /// Whether it strokes from its place, showing a drag.
    [[nodiscard]] bool IsStroking() const { return _isStroking; }

private:
    /// Turns the hand to point from that side, at rest there.
    void Turn(RotationType rotationType, Vec2 shift, bool strokes);
    void AnimateAppear();
    void AnimateIdle();
    /// Comes in at its place of rest, strokes away from it and fades out there, over and over.
    void AnimateStroke();
    void AnimateDisappear(const Callback<>& completeCallback);
    void StopTweens();
    [[nodiscard]] Vec3 BackFromRest(float distance) const { return _initialPosition - _direction * distance; }

    Vec3 _direction{};
    Vec3 _initialPosition{};
    Vec3 _stroke{};
    std::optional<Vec3> _authoredImagePlace;
    bool _isBeckoning = false;
    bool _isStroking = false;
};

/// Lies unseen over the object that is pointed at, and hands the tap on to it through the input blocker.
class TutorialObjectButton final : public Button {
public:
    /// The finger that its presses are told to come from, which no real finger has.
    static constexpr int DEFAULT_FINGER_INDEX = -1;

    void Init(Callback<> clickCallback) { _clickCallback = std::move(clickCallback); }
    /// Null for a mere point of the screen.
    void Activate(ObjectId* object);
    void Deactivate() { GetNode().SetActive(false); }
    /// Lies over its target, and takes taps, only while a tap where it lies would reach the target.
    void Follow() { GetNode().SetActive(IsTargetInReach()); }
    /// Whether a tap where the button lies would reach what it points at were the lesson not over it: a
    /// control that is drawn and answers, or a thing in the world seen with nothing of the interface before
    /// it, nor the deck over it. A mere point of the screen is in reach while no window or popup lies over
    /// it; a thing gone from the scene never is, for where it was is no longer anything to tap.
    [[nodiscard]] bool IsTargetInReach() const;
    /// What the button hands its tap on to; null for a mere point of the screen, or once the thing is gone.
    [[nodiscard]] const ObjectId* GetTarget() const { return _currentObjectId.Get(); }
    /// Whether the button was given a thing that is gone from the scene since.
    [[nodiscard]] bool IsTargetGone() const { return _isGivenThing && !_currentObjectId; }
    /// Whether what it points at is used by a drag, not a tap, as the movement stick: the hand shows the
    /// drag, and a tap on it counts for nothing and is handed on to nothing, for a tap there steers no one.
    [[nodiscard]] bool IsTargetDragged() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    [[nodiscard]] Vec2 GetScreenPosition() const;
    [[nodiscard]] bool IsControlInReach(const SceneNode* hit) const;
    /// The stick is in reach while it waits to be dragged, seen, with no window over it: a finger on it
    /// takes it under the finger, away from where the hand shows it.
    [[nodiscard]] bool IsStickInReach(const SceneNode* hit) const;
    [[nodiscard]] bool IsWorldObjectInReach(const SceneNode* hit) const;

    Callback<> _clickCallback;
    Ref<ObjectId> _currentObjectId;
    /// Whether it was given a thing, not a mere point: the reference to a thing empties as the thing goes.
    bool _isGivenThing = false;
    Ref<Button> _currentObjectButton;
};

/// The hand and its button, over one rectangle of the screen.
class TutorialObjectPointer final : public TutorialElement {
public:
    Link<RectTransform> selfTransform{this, "selfTransform"};
    Link<TutorialAnimatedPointer> animatedPointer{this, "animatedPointer"};
    Link<TutorialObjectButton> objectButton{this, "objectButton"};
    /// Holders of lines that come and go, as the building hints: a side turned to for the hero's sake is one
    /// whose hand lies on none of their shown lines, where such a side leaves him in sight.
    std::vector<Ref<SceneNode>> stayOffLinesOf;
    /// Holders of the controls and texts that the hand keeps off while it points at one of theirs or at a
    /// thing in the world, as the HUD's and the building widget's: it turns to a side that lies on none of
    /// them but its target.
    std::vector<Ref<SceneNode>> keepOffOf;
    /// Boxes that come and go over everything, as the hero's speech bubble and the note he reads: the hand
    /// keeps off each while it is shown, whatever it points at.
    std::vector<Ref<RectTransform>> stayOff;
    /// Round pieces of the HUD drawn over the world that take no tap themselves, as the movement stick's pad:
    /// the hand keeps off each while it is shown, unless it shows that one, and a thing in the world that
    /// lies under one is out of sight and of reach.
    std::vector<Ref<RectTransform>> drawnOverWorld;
    /// Readouts among those of `keepOffOf` that fade away while the hand lies over them and come back as it
    /// goes, as the target's health above the bottom bar, where a hand pointing down at a button must lie.
    std::vector<Ref<CanvasGroup>> givingWay;

    void Init(Callback<> objectClickCallback) { objectButton->Init(std::move(objectClickCallback)); }
    /// Over the rectangle of `size` at `position`, which takes the tap; `handShift` moves the hand alone.
    void Show(Vec2 position, Vec2 size, RotationType rotationType, ObjectId* objectId, Vec2 handShift = {});
    /// Takes the hand and its button along to `position`, where the target has moved.
    void MoveTo(Vec2 position) { GetNode().SetLocalPosition(Vec3(position, 0)); }
    /// Once the frame's moves are done, the camera's too: sends the hand and its button away while the target
    /// is out of reach, as under a window, and brings them back once it is in reach again; turns the hand to
    /// another side where it comes to lie over the hero, as he walks under it, and keeps it on the screen.
    void Settle();
    void Hide();
    /// From its showing to its hiding, whether or not the hand is seen meanwhile.
    [[nodiscard]] bool IsPointing() const { return IsActive() && _isPointing; }
    /// Whether the hand, still pointing, stands aside while its target is out of reach.
    [[nodiscard]] bool IsHandAway() const { return IsActive() && _isPointing && !_isHandShown; }

private:
    void OnWake() override { objectButton->Deactivate(); }
    /// Shows or sends away the hand as its target comes into reach or leaves it.
    void FollowTarget();
    /// A lesson's loot that the hand cannot show comes round to where it can.
    void TellLootItIsUnshown() const;
    /// Whether the hand has a place at what it points at: a thing in the world may drift into a corner where
    /// on every side the hand would lie over a control or mostly beyond the screen's edge, and is then as out
    /// of reach as under a control, until it drifts clear. A control is always pointed at: where every side
    /// is in the way, the hand comes onto its edge.
    [[nodiscard]] bool HasRoomAtThing();
    /// Whether the thing in the world is drawn clear of every control and text that the hand keeps off, and
    /// of the pieces drawn over the world: loot that drifts partly under a button shows the player a place
    /// where his tap may reach the button, or a sliver of leaf beside it that he can hardly hit. A drifting
    /// thing is weighed where it was and will be a late tap away, for the player's finger comes down a moment
    /// after he sees it.
    [[nodiscard]] bool IsThingClearOfControls() const;
    /// Measures how fast the thing in the world drifts across the screen, and stretches the button over it
    /// by so much, so that a tap that lands a moment late where the fingertip was still reaches it.
    void FollowDrift();
    void StretchButtonOverDrift();
    /// On each axis, the farthest that the thing in the world was drawn from where it is now, over the last
    /// moment; in pixels.
    [[nodiscard]] Vec2 FindRecentSpan() const;
    /// How far beyond the patch's edge, along the way the hand points, its fingertip reaches as it beckons.
    [[nodiscard]] float FindFingertipOverhang(const Rect& patch);
    struct Place;
    void ShowHand(const Place& place);
    void TurnHand(const Place& place);
    /// Takes the place as the hand's own, as it shows or turns there.
    void TakePlace(const Place& place);
    /// Draws the hand on its side standing back from the target, slid along the target's edge to its place.
    void PlaceHand();
    /// What the hand keeps off, on the screen, as it is this frame.
    struct Obstacles {
        std::optional<Rect> hero;
        std::vector<Rect> others; ///< Controls, texts and bubbles that it does not point at.
        std::vector<Rect> lines;  ///< Lines that come and go, as the building hints.
        /// The piece whose building widget's button it points at, which a hand over it seems to show.
        std::optional<Rect> piece;
    };
    /// Where the hand lies on one side: how far it slides along the target's edge, in pixels, and how much it
    /// is in the way there, the worse the higher; 0 where it is not.
    struct Place {
        RotationType side = RotationType::Top;
        Vec2 slide{};
        int rate = 0;
    };
    /// The place that the hand on the side shown lies at, and the clearest place on any side: that of the
    /// side shown, or where it is in the way, the first clearer one from the side authored, its opposite and
    /// the two across, so that a hand turns only to a side that is better.
    struct Sides {
        Place shown;
        Place clearest;
    };
    [[nodiscard]] Sides WeighSides();
    /// Whether the hand, lying so badly in the way on its side, may turn to a clearer one this frame.
    [[nodiscard]] bool IsDueToTurn(int shownRate) const;
    [[nodiscard]] Obstacles FindObstacles() const;
    /// The clearest place on that side, sliding the hand along the target's edge, its fingertip kept on the
    /// target, clear of the screen's edge and of each obstacle in turn; the least slide among equals.
    [[nodiscard]] Place FindPlace(RotationType side, const Obstacles& obstacles);
    /// The slides to try on a side: along the target's edge, from where the hand rests and from each place
    /// that it may be pressed onto the target to.
    [[nodiscard]] std::vector<Vec2> ListSlides(RotationType side, const Rect& rest, const Rect& span,
                                               const Obstacles& obstacles) const;
    /// The slides along the target's edge: none, and those that bring the hand just clear of each obstacle
    /// beside it, each kept on the screen across the way it points.
    [[nodiscard]] std::vector<Vec2> ListSlidesAcross(RotationType side, const Rect& rest, const Rect& span,
                                                     const Obstacles& obstacles) const;
    /// No slide, and the slides along the way the hand points, onto the target's edge, that bring it just
    /// clear of each control or text that it lies over, as where every side of a button in a row is in the
    /// way.
    [[nodiscard]] std::vector<Vec2> ListPressesOnto(RotationType side, const Rect& rest,
                                                    const Obstacles& obstacles) const;
    /// How much the hand slid so far from `rest`, and beckoning within `span`, is in the way where it lies.
    [[nodiscard]] int RatePlace(RotationType side, Vec2 slide, const Rect& rest, const Rect& span,
                                const Obstacles& obstacles) const;
    /// The screen rectangles of the shown lines of `stayOffLinesOf`.
    [[nodiscard]] std::vector<Rect> FindLines() const;
    /// The screen rectangles of the shown controls and texts of `keepOffOf` that are neither the target's
    /// nor a readout that gives way; none while the target lies elsewhere, as in a window. A mark on a
    /// canvas in the world is kept off them as a thing in the world is.
    [[nodiscard]] std::vector<Rect> FindOthers() const;
    /// Where the piece is drawn whose building widget holds the target, as the deck that the tick places.
    [[nodiscard]] std::optional<Rect> FindPieceOfWidgetOnScreen() const;
    /// The screen rectangles of the shown boxes of `stayOff` and `drawnOverWorld`.
    [[nodiscard]] std::vector<Rect> FindShownStayOff() const;
    /// The screen rectangles of the shown boxes of `drawnOverWorld`.
    [[nodiscard]] std::vector<Rect> FindShownOverWorld() const;
    /// Fades the readouts that give way while the hand lies over them, and brings them back as it goes.
    void MakeWay();
    /// How far the hand on that side stands back from the middle of its button, in the canvas's units: to
    /// the edge of what it points at as drawn.
    [[nodiscard]] float FindStandBack(RotationType side) const;
    /// Where the control pointed at lies on the screen, in pixels from the bottom left: its button's patch,
    /// with whatever of its seen pictures reaches beyond it, as a round button's rim.
    [[nodiscard]] Rect FindControlDrawn() const;
    /// Whether the target is a thing in the world seen through the main camera.
    [[nodiscard]] bool IsThingInTheWorld() const;
    /// Where the thing in the world that is pointed at is drawn, in pixels from the bottom left.
    [[nodiscard]] std::optional<Rect> FindThingOnScreen() const;
    /// The hand's own shift on that side.
    [[nodiscard]] Vec2 FindShift(RotationType side) const;
    /// The inked span of the hand on that side, at rest and at the far end of its beckon or stroke, unslid.
    [[nodiscard]] Rect FindBeckonSpan(RotationType side, const Rect& rest);
    /// How far, in pixels, the fingertip may slide along the target's edge and still be on it.
    [[nodiscard]] float FindReach(int across) const;
    /// The target's size in the canvas as it is drawn: a thing in the world's own, not its button's.
    [[nodiscard]] Vec2 FindDrawnTargetSize() const;

    Vec2 _targetSize{};
    Vec2 _handShift{};
    /// Of the thing in the world, in pixels a second across the screen; where it was drawn last, and when.
    Vec2 _drift{};
    std::optional<Vec2> _lastDrawn;
    double _lastDrawnAt = 0;
    /// Where the thing in the world was drawn over the last moment, oldest first: a view that sways to and
    /// fro carries it back over a place that the running drift, near nothing then, says nothing of.
    struct Sighting {
        double time = 0;
        Vec2 at{};
    };
    std::deque<Sighting> _recentlyDrawn;
    RotationType _authoredSide = RotationType::Top;
    RotationType _shownSide = RotationType::Top;
    /// Real time of the hand's last showing or turn.
    double _turnedAt = 0;
    /// How much the hand was in the way on its side at the last frame; none just after it turned.
    std::optional<int> _shownRate;
    Vec2 _shownSlide{};              ///< Along the target's edge, in pixels.
    std::vector<bool> _readoutsAway; ///< Of `givingWay`: whether each is fading or faded away.
    bool _isPointing = false;        ///< From its showing to its hiding.
    bool _isHandShown = false;
};

} // namespace tide
