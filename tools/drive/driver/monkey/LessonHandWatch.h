#pragma once

#include "engine/base/Geometry.h"

#include <deque>
#include <optional>
#include <string>

namespace tide {

class ObjectId;
class TutorialAnimatedPointer;
class TutorialObjectPointer;

/// Watches the lesson's hand as the player sees it: it lies on the screen, over no control or text of the HUD
/// but what it points at, over no window that does not hold what it points at, and at no piece of the raft
/// that a tap cannot choose, and a lesson that points at a thing in the world does not leave the player
/// without a hand for long while nothing covers the world, nor one that points at a control of the HUD while
/// nothing covers the HUD; its fingertip comes near what it points at, which is not hidden under the deck nor
/// for long under the HUD, and it does not keep turning from side to side, nor stay where a thing that it
/// pointed at was. A step that has pointed at a thing in the world points at it again, until it passes,
/// whenever the hero could go for it.
class LessonHandWatch {
public:
    /// A rule broken, and how.
    struct Breach {
        std::string rule;
        std::string detail;
    };

    /// Frames of `frameSeconds` each: each rule waits as long in the game's time at any frame rate.
    explicit LessonHandWatch(double frameSeconds) : _frameSeconds(frameSeconds) {}

    /// After each frame.
    [[nodiscard]] std::optional<Breach> Check();

    /// How far the front of the lesson's hand lies from the thing of the world that it points at, both as
    /// drawn, in pixels, while it beckons there, and the most it may: it touches the thing at rest and
    /// beckons back from it by so much.
    struct Gap {
        float pixels = 0;
        float most = 0;
        std::string thing;
    };
    [[nodiscard]] static std::optional<Gap> FindGapToThing();

private:
    /// How many of the watch's frames last so long, one at the least.
    [[nodiscard]] int FramesOf(double seconds) const;
    [[nodiscard]] std::optional<Breach> CheckHandInPlace(const Rect& ink);
    [[nodiscard]] std::optional<Breach> CheckHandGone();
    /// The hand lies over no window or popup, nor the dim that popups share, but the one that holds what it
    /// points at: what it shows lies under the window, out of reach, and the hand stands aside meanwhile.
    [[nodiscard]] std::optional<Breach> CheckHandOffWindows(const TutorialAnimatedPointer& hand,
                                                            const TutorialObjectPointer& pointer);
    /// The hand shows what to do there: it points at a control or a thing, not at a bare spot of the screen
    /// that a tap does nothing at, and at the stick, which is dragged, it shows a drag.
    [[nodiscard]] std::optional<Breach> CheckHandShowsItsUse(const TutorialAnimatedPointer* hand,
                                                             const TutorialObjectPointer& pointer);
    /// What it points at on the HUD stays shown while it waits, unless the HUD is covered or away.
    [[nodiscard]] std::optional<Breach> CheckControlGone(const TutorialObjectPointer& pointer);
    /// A hand that turns to another side now and then is clear of what comes its way; one that turns to and
    /// fro flickers over its target.
    [[nodiscard]] std::optional<Breach> CheckHandSteady(const TutorialAnimatedPointer& hand,
                                                        const TutorialObjectPointer& pointer);
    /// The hand that a step showed over a thing in the world, sent away by a tap or while the hero swam, is
    /// back once he stands aboard, free to throw, with the thing in plain view, while the step still waits.
    [[nodiscard]] std::optional<Breach> CheckHandBackForTheWaitingStep(const TutorialObjectPointer& pointer);
    /// The hand's fingertip rests just short of the thing it points at, where a tap lands on it; at a thing
    /// of the world, its front touches the thing where it is drawn.
    [[nodiscard]] std::optional<Breach> CheckHandReaches(const TutorialAnimatedPointer& hand,
                                                         const TutorialObjectPointer& pointer);

    /// A hero in the sea whom the lesson waits for aboard, to hook its loot or to walk the deck, is told to
    /// go back aboard at once and for as long as he swims, and the hand shows him no loot to hook meanwhile.
    [[nodiscard]] std::optional<Breach> CheckSwimmerTold();
    /// A tap that lands where the fingertip was a moment ago, as a player's does, still reaches the loot that
    /// it points at, however fast that drifts.
    [[nodiscard]] std::optional<Breach> CheckLateTapReaches(const TutorialAnimatedPointer& hand,
                                                            const TutorialObjectPointer& pointer);
    /// A step that waits for the player to do something shows him what while he stands free to do it: a hand,
    /// a card, a spotlight or the hero's words, not nothing for more than a few seconds. So does one that
    /// waits for a piece's tick while he places another piece, or none.
    [[nodiscard]] std::optional<Breach> CheckWaitShown();
    /// The loot that the hand shows floats where the player sees it, not under the deck.
    [[nodiscard]] std::optional<Breach> CheckLootInSight(const TutorialObjectPointer& pointer);
    /// The loot that the hand shows is where a tap hooks it now: in plain play, not while a piece is placed,
    /// and under no control, text or stick of the HUD, which takes the tap or hides it.
    [[nodiscard]] std::optional<Breach> CheckLootInReach(const TutorialObjectPointer& pointer);
    /// The loot that a lesson points at, hand shown or sent away, drifts under no control of the HUD nor the
    /// stick's pad for long while the hero stands aboard with nothing open: it drifts where the lesson meant
    /// it to, beside the HUD, wherever he walked to meanwhile.
    [[nodiscard]] std::optional<Breach> CheckLootOffHud(const TutorialObjectPointer& pointer);
    /// No lesson's hold keeps a swimmer from the raft while the world moves on.
    [[nodiscard]] std::optional<Breach> CheckSwimmerFree();
    /// The hand lies over no piece that the player is placing unless it points at that piece or at one of
    /// the buttons round it: he must see where it goes.
    [[nodiscard]] std::optional<Breach> CheckHandOffPlacedPiece(const TutorialAnimatedPointer& hand,
                                                                const TutorialObjectPointer& pointer);
    /// Whether a tap at the point, in pixels from the bottom left, reaches the thing through the hand's
    /// button or in the world with nothing before it.
    [[nodiscard]] static bool IsReachedByTapAt(Vec2 point, const TutorialObjectPointer& pointer,
                                               const ObjectId& thing);

    int _misplacedFrames = 0;   ///< Without a break, up to the last frame.
    int _overWindowFrames = 0;  ///< The same.
    int _overPieceFrames = 0;   ///< The same.
    int _heldSwimmerFrames = 0; ///< The same.
    int _goneFrames = 0;        ///< The same.
    int _controlGoneFrames = 0; ///< The same.
    int _uselessHandFrames = 0; ///< The same.
    int _shortFrames = 0;       ///< The same.
    int _apartFrames = 0;       ///< The same.
    double _frameSeconds;
    int _frame = 0;
    /// The frames at which the hand, pointing at one thing and in sight, turned to another side, the latest
    /// last; its turn then, in degrees.
    std::deque<int> _turnFrames;
    std::optional<float> _handTurn;
    int _forsakenFrames = 0; ///< The same.
    /// The step that pointed at a thing in the world, and that thing, until the step passes.
    struct Pointed {
        std::string step;
        std::string thing;
    };
    std::optional<Pointed> _pointedInStep;
    /// The id of the thing in the world that the hand points at, from its showing to its hiding.
    std::optional<std::string> _worldThing;
    /// Where the fingertip was at each of the last frames, pointing without a break at the thing.
    struct Fingertip {
        int frame = 0;
        Vec2 at{};
        std::string thing;
    };
    std::deque<Fingertip> _fingertips;
    std::optional<Vec2> _lastThingAt; ///< The middle of the loot pointed at, as drawn at the last frame.
    int _lateMissFrames = 0;          ///< Without a break, up to the last frame.
    int _wordlessSwimFrames = 0;      ///< Of swimming, since the last word.
    int _handAtSwimmerFrames = 0;     ///< Without a break, up to the last frame.
    int _underDeckFrames = 0;         ///< The same.
    int _outOfReachFrames = 0;        ///< The same.
    int _underHudFrames = 0;          ///< The same.
    int _unshownWaitFrames = 0;       ///< The same.
};

} // namespace tide
