#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/SceneNode.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {

class Graphic;
class ObjectId;
class Selectable;
class Spotlight;
struct Screenshot;
class TutorialPopup;

/// Looks at the screen as it stands and lists what a player would call badly laid out: texts over texts or
/// buttons, texts cut by an edge, controls under other things, controls too small for a finger, and controls
/// that cannot be used but look as if they could. Each fault names its nodes.
class ScreenRules {
public:
    /// Reference pixels across at the least, as 48 screen pixels are at 1280x720.
    static constexpr float LEAST_TOUCH_SIZE = 72;
    /// Reference pixels of type at the least, as some 15 screen pixels are at 1280x720.
    static constexpr float LEAST_TYPE_SIZE = 23;
    /// Reference pixels within which the hero's speech must step off the controls under it, where it can: a
    /// little short of how far it may go, so that what else it gives way to leaves it room.
    static constexpr float SPEECH_REACH = 220;

    /// Reads the screen as it is drawn now.
    ScreenRules();

    [[nodiscard]] std::vector<std::string> FindFaults() const;
    /// Only the faults of the hero's speech: over him, over a window's title, or its tail pointing elsewhere.
    [[nodiscard]] std::vector<std::string> FindSpeechFaults() const;
    /// As `FindFaults`, and a lesson's hand at a button of the building widget that lies over the piece being
    /// placed: where the widget stands clear of the screen's edges, the hero and the HUD, as in the lessons,
    /// the hand has a side beside the button that leaves the piece in sight. With the lessons' few bitten
    /// pieces, too, each hammer stands on its piece and the hints keep off them: on a raft bitten all over,
    /// as the saves' layouts bite it, there may be no room for either.
    [[nodiscard]] std::vector<std::string> FindLessonFaults() const;
    /// Only what of the HUD, the warnings, the banners and the buttons in the world lies over the hero.
    [[nodiscard]] std::vector<std::string> FindHeroFaults() const;
    /// Only the faults of the texts of a lesson card or a tutor's bubble, of texts over texts, and of what
    /// the card or the bubble holds drawn as usable.
    [[nodiscard]] std::vector<std::string> FindCardFaults() const;
    /// Only the controls, full-sized, that the screen or their window's frame cuts to a sliver.
    [[nodiscard]] std::vector<std::string> FindControlsCutSmall() const;
    /// The parts of a greyed group that the frame shows in colour, as where the world shows through them.
    [[nodiscard]] std::vector<std::string> FindColourInGrey(const Screenshot& frame) const;

private:
    /// A graphic as it is drawn, in screen pixels from the bottom left.
    struct Drawn {
        const Graphic* graphic;
        Ref<SceneNode> node;
        Rect whole;            ///< Its rectangle, wherever it lies.
        Rect visible;          ///< What masks and the screen leave of it.
        int order;             ///< Back to front.
        float alpha;           ///< As it is drawn, its groups' fading and its colour's together.
        bool isDimmed = false; ///< Under the scrim of a window or popup above it.
    };

    /// A control as a finger meets it.
    struct Control {
        Ref<SceneNode> node;
        Rect whole;
        Rect visible;
        bool isReached; ///< A tap at its middle reaches it.
    };

    // A text over another text or a control, under a picture, wholly on a picture, or a popup's title on a
    // window's; a warning or a banner over a title, a text or another banner, over or under any part of a
    // control, over a control that a window dims, or over or under any part of a window's or a popup's frame.
    void CheckTextsApart(std::vector<std::string>& faults) const;
    void CheckTextsSeen(std::vector<std::string>& faults) const;
    void CheckTextsOffPictures(std::vector<std::string>& faults) const;
    /// A text that lies mostly on a picture of its own widget larger than a tile, as a count on its item's
    /// portrait.
    void CheckTextsOffPortraits(std::vector<std::string>& faults) const;
    /// A tile's name that touches the tile's icon, as a name that takes two lines may.
    void CheckNamesOffIcons(std::vector<std::string>& faults) const;
    /// A count set beside its tile's icon, as a recipe card's, that runs into what the icon draws, as the
    /// head of an arrow: it reads as part of the picture.
    void CheckCountsOffIconsArt(std::vector<std::string>& faults) const;
    /// A text set within a ring, as a badge's number inside the ring of its progress, that runs over what the
    /// ring draws.
    void CheckTextsWithinTheirRings(std::vector<std::string>& faults) const;
    void CheckTitlesApart(std::vector<std::string>& faults) const;
    // Two windows or popups drawn undimmed with their frames on each other.
    void CheckFramesApart(std::vector<std::string>& faults) const;
    void CheckBannersClear(std::vector<std::string>& faults) const;
    void CheckBannersOffDimmedControls(std::vector<std::string>& faults) const;
    /// A gain shown for a moment over anything drawn outside its own room.
    void CheckGainsClear(std::vector<std::string>& faults) const;
    void CheckBannersOffFrames(std::vector<std::string>& faults) const;
    /// A speech bubble or a note over a readout or a button along the top of the HUD, which windows may lie
    /// under but the HUD's own do not.
    void CheckBubblesOffHudsTop(std::vector<std::string>& faults) const;
    /// A button that stands in the world, as the one over a bobber at a bite, drawn over the hero, whom the
    /// player watches at his work.
    void CheckWorldButtonsOffHero(std::vector<std::string>& faults) const;
    /// A note's bubble over the hero who reads it, or his speech over him.
    void CheckBubblesOffHero(std::vector<std::string>& faults) const;
    /// The hero's speech over part of a window's title, or, while a window hides the hero, pointing with its
    /// tail at what the window shows, or over the chosen island's warning or panel on the chart; or on a
    /// warning or a banner, or under one.
    void CheckSpeechOverWindows(std::vector<std::string>& faults) const;
    /// The hero's speech over a control, as a window's button or the hammer over a damaged piece, or over a
    /// text of a window, as a description, where it could stand clear of every control, text, title, banner
    /// and part of the HUD a fifth of the screen's height away or nearer.
    void CheckSpeechOffControls(const Drawn& speech, std::vector<std::string>& faults) const;
    /// The hero's speech over a button or a price of the building widget's bars, usable or not, wherever it
    /// could stand: what it speaks of there is what the player reads, as the price of a mending he lacks.
    void CheckSpeechOffTheBuildingBars(const Drawn& speech, std::vector<std::string>& faults) const;
    /// An icon or a like picture, of a sprite drawn whole, not a stretched frame or a backdrop.
    [[nodiscard]] bool IsPicture(const Drawn& drawn) const;
    /// Where the piece that the building widget is for is drawn, if there is one.
    [[nodiscard]] static std::optional<Rect> FindWidgetsPiece();
    /// Whether an opaque picture of a window or a popup lies over the hero's head.
    [[nodiscard]] bool IsHeroUnderAWindow() const;
    /// A bubble's tail that does not end on the point its bubble follows, the board or the hero who speaks,
    /// or, where the hero stands in the way to that point, on his outline; or a bubble over that point.
    void CheckTailsOnSpeakers(std::vector<std::string>& faults) const;
    /// The tutorial's hand over a text or a window's title, or a lesson card or its hint over any part of the
    /// HUD, a speech bubble or the hero.
    void CheckHandOffTexts(std::vector<std::string>& faults) const;
    /// The tutorial's hand over the hero's figure, as it would be where it points from beside him.
    void CheckHandOffHero(std::vector<std::string>& faults) const;
    /// The tutorial's hand in sight cut by the screen's edge, or wholly beyond it, where it shows nothing.
    void CheckHandOnScreen(std::vector<std::string>& faults) const;
    /// The tutorial's hand that points at a button of the building widget lying over the piece that the
    /// widget is for, as on the ghost deck beside the tick: it then seems to show the piece.
    void CheckHandOffWidgetsPiece(std::vector<std::string>& faults) const;
    /// The tutorial's hand, pointing at rest on its side, aimed off the middle half of what it points at, as
    /// one moved aside by its lesson onto the piece beside: the fingertip then seems to show something else.
    void CheckHandAimedAtTarget(std::vector<std::string>& faults) const;
    /// The tutorial's hand whose fingertip stops short of what it points at as drawn, as one resting over the
    /// hero a finger's length above the tick: it then seems to show what lies between.
    void CheckHandTouchesTarget(std::vector<std::string>& faults) const;
    /// What the target draws on the screen: a control's pictures, or a thing in the world's meshes.
    [[nodiscard]] std::optional<Rect> FindTargetDrawn(const ObjectId& target) const;
    /// A mark that stands in the world drawn over the hero's figure, as the hammer over the piece he stands
    /// on: what stands between the camera and him lets him be seen.
    void CheckMarksOffHero(std::vector<std::string>& faults) const;
    /// A bitten piece's hammer, shown whole, that stands off its piece, over another or the sea, as where it
    /// rises off the hero who stands on its piece: it seems to mark what it stands over.
    void CheckHammersOnTheirPieces(std::vector<std::string>& faults) const;
    /// A picture or a text of the HUD, or a warning or a banner, drawn over the hero's figure, as a quest
    /// card over him or the top bar over what he holds: the HUD stands over the world, but never over him.
    void CheckHudOffHero(std::vector<std::string>& faults) const;
    /// The tutorial's hand over a control other than the one it points at, as the tab beside the one it
    /// shows, or over the edge of the one it points at.
    void CheckHandOffControls(std::vector<std::string>& faults) const;
    void CheckLessonOffHud(std::vector<std::string>& faults) const;
    /// A lesson card or its hint that touches, without lying over it, a picture of the HUD or a speech
    /// bubble.
    void CheckLessonApartFromHud(std::vector<std::string>& faults) const;
    /// A text of a lesson card, as its hint, nearer to a text of the HUD or a speech bubble than a line of
    /// its type, so that the two read as lines of one.
    void CheckLessonTextsApart(std::vector<std::string>& faults) const;
    /// A text of a lesson card or a tutor's bubble, the lesson or its hint, nearer to the card's frame than a
    /// share of a line of its type, or outside it, as a hint hanging below the card's corner.
    void CheckLessonTextsInFrame(std::vector<std::string>& faults) const;
    /// Screen pixels of a line of the drawn text's type, as it is shown.
    [[nodiscard]] static float LineOf(const Drawn& text);
    /// A lesson card or its hint over a control of a window or of the building widget, or one over it.
    void CheckLessonOffControls(std::vector<std::string>& faults) const;
    /// A lesson card or its hint on a bar of the letterbox, as the story's are told in.
    void CheckLessonOffBars(std::vector<std::string>& faults) const;
    /// The card of each lesson that shows, and what it draws.
    [[nodiscard]] std::vector<Rect> FindLessonParts(const TutorialPopup& lesson) const;
    /// A hint of the HUD's panels that the tutorial's spotlight lights in part, leaving the rest in the dark.
    void CheckTextsWholeInLight(std::vector<std::string>& faults) const;
    /// A dim drawn over the screen beneath the spotlight, as a window's, where the light falls: it darkens
    /// the part of the light beyond the window's frame, and the light seems to stand off what it shows.
    void CheckLightUndimmed(std::vector<std::string>& faults) const;
    /// A tip that a finger brought up drawn beneath a lesson's dim, which darkens what it says to the player
    /// who asked for it.
    void CheckTipsOverTheLessonsDim(std::vector<std::string>& faults) const;
    /// A spotlight over one control of the HUD or of a panel, as a card of the building strip, that lights
    /// another beside it as much as the light's halfway fade a quarter of the way in from its edge, so that
    /// the other looks lit or chosen and the player is not told which of the two to tap.
    void CheckLightOnOneControl(std::vector<std::string>& faults) const;
    /// The spotlight come to rest on a control that a lesson shows: its middle is not the control's, or its
    /// light runs past the screen's edge or past the frame of the control's window, where the control
    /// itself does not, so that it is cut there or falls on what lies behind the window.
    void CheckLightOnItsControl(std::vector<std::string>& faults) const;
    /// The middle and the radii of a spotlight's oval, in screen pixels, while it lights anything, the radii
    /// at which its light has faded halfway to the cover, and those of its fully lit middle and of its reach.
    struct Light {
        Vec2 center;
        Vec2 radii;
        Vec2 halfLit;
        Vec2 core{};
        Vec2 reach{};
    };
    [[nodiscard]] static std::optional<Light> FindLight(const Spotlight& spotlight);
    /// A text cut by the screen's edge, its window's edge, its box or a mask that cannot scroll to it.
    void CheckTextsWhole(std::vector<std::string>& faults) const;
    /// A caption of a button whose characters run onto the rim along the button's sides, though its own box,
    /// wider than the button, holds it.
    void CheckTextsWithinTheirControls(std::vector<std::string>& faults) const;
    /// An item tile's count, characters and outline, lies inside the tile's background.
    void CheckCountsWithinTheirTiles(std::vector<std::string>& faults) const;
    /// The same text of the rows of one list, as each row's description, drawn at sizes of its own.
    void CheckRowsShareTypeSize(std::vector<std::string>& faults) const;
    /// A caption of the HUD's buttons drawn smaller than the others of its style, as a long one shrunk to
    /// fit.
    void CheckCaptionsShareTypeSize(std::vector<std::string>& faults) const;
    /// A text of a window, a popup or the HUD set in type smaller than a player reads at arm's length, as a
    /// caption under a station's button that its window, shrunk to fit a short screen, makes smaller still,
    /// or a HUD button's caption shrunk to its button's width.
    void CheckTextsReadable(std::vector<std::string>& faults) const;
    /// A white text of a window, a popup or the HUD's strips laid straight on its pale page, a panel or a
    /// well, where it fades into the paper, as the building store's counts and prices on their entries:
    /// white is for words on buttons, bars, plates, pictures and the world.
    void CheckNoWhiteOnPaper(std::vector<std::string>& faults) const;
    /// Whether a text lies over a picture drawn under it, as a count on its item's corner.
    [[nodiscard]] bool IsOverAPicture(const Drawn& text) const;
    /// A picture or a text squashed to a line: shown, but far thinner one way than it is long the other.
    void CheckNothingSquashed(std::vector<std::string>& faults) const;
    static void CheckWindowsNearTheirSize(std::vector<std::string>& faults);
    // A control under something else, so that a tap at its middle reaches another thing, or one of the HUD or
    // the developer's over a window's frame.
    void CheckControlsUncovered(std::vector<std::string>& faults) const;
    /// A part of a window that a window's or a popup's dim lies over, yet a finger coming down on it there
    /// still touches, as the inventory that let go of its chosen stack at a tap beside an item's popup.
    void CheckDimmedUntouched(std::vector<std::string>& faults) const;
    /// A control whose pixels a picture drawn after it covers in good part, though its middle stays clear:
    /// it looks to lie under that picture, and a tap on it seems to reach the picture.
    void CheckControlsInSight(std::vector<std::string>& faults) const;
    void CheckControlsInTheirWindows(std::vector<std::string>& faults) const;
    /// Two controls whose places for a finger overlap, as round buttons whose squares share a corner: a tap
    /// by the rim of one reaches the other.
    void CheckControlsApart(std::vector<std::string>& faults) const;
    /// A picture of a window, outside its frame, that lies over the frame, as an icon shown for a moment.
    void CheckPicturesInTheirWindows(std::vector<std::string>& faults) const;
    /// A mark that stands over a station in the world drawn partly behind a window's or a popup's frame, from
    /// which it peeks as if it stood on the window.
    void CheckMarksOffFrames(std::vector<std::string>& faults) const;
    /// A button of the building widget over or under any other control, as a mark over a station or the
    /// HUD's.
    void CheckWidgetButtonsApart(std::vector<std::string>& faults) const;
    /// A button of the building widget partly hidden by a picture or a text drawn over it, as a panel over
    /// its upper half, which a tap at its middle passes unseen; the tutorial's hand that points at it
    /// excepted.
    void CheckWidgetButtonsInSight(std::vector<std::string>& faults) const;
    /// A part of the building widget wholly or partly beyond the screen, as its repair panel lifted over the
    /// top edge with the piece: shown and active, yet out of reach.
    void CheckWidgetOnScreen(std::vector<std::string>& faults) const;
    /// More than a quarter of the piece that the building widget acts on beyond the screen's edge, its middle
    /// under the widget's buttons and repair panel, more than an eighth of it under them, or the buttons or
    /// the panel far from it, as where the widget stays on the screen while the piece stands at its edge.
    void CheckWidgetBesideItsPiece(std::vector<std::string>& faults) const;
    /// A building hint's plate that touches a control, with no room between them, as the store's tabs under
    /// the hint that asks for a choice.
    void CheckHintsApartFromControls(std::vector<std::string>& faults) const;
    /// A building hint's plate over the middle of a bitten piece whose hammer shows, or over the hammer shown
    /// whole, as the store's hint over the piece that the repair lesson asks to be mended.
    void CheckHintsOffBittenPieces(std::vector<std::string>& faults) const;
    /// The building widget's repair panel or a button of its row over the hero's figure, as where he stands
    /// beyond the piece.
    void CheckWidgetOffHero(std::vector<std::string>& faults) const;
    /// The card that describes the piece takes the corner that leaves the hero in sight.
    void CheckDescriptionOffHero(std::vector<std::string>& faults) const;
    /// A note's or a speech bubble, or a popup, partly beyond the screen's edge, as a note whose board was
    /// walked off the screen: its text cut to an empty strip at the edge. A bubble's tail may point beyond.
    void CheckBubblesAndPopupsOnScreen(std::vector<std::string>& faults) const;
    void CheckControlsLargeEnough(std::vector<std::string>& faults) const;
    /// A control large enough for a finger, but cut by the screen or its window's frame to a part under the
    /// least touch size, which can barely be seen or hit.
    void CheckControlsUncutToSlivers(std::vector<std::string>& faults) const;
    /// What the screen, its window's frame and a mask that fills most of the screen, as the chart's, leave in
    /// view; a list's mask, which scrolls its rows into view, is no window's edge.
    [[nodiscard]] Rect FindWindowsEdge(const SceneNode& node) const;
    /// A window's or a popup's close that wears another face than the red one of the others.
    void CheckClosesAlike(std::vector<std::string>& faults) const;
    // A control that cannot be used drawn as one that can, or a button's face that nothing answers.
    void CheckLockedLooks(std::vector<std::string>& faults) const;
    /// A badge in colour asks for a tap: on a control that cannot be used it is drawn as grey as its face.
    void CheckBadgesOfLockedControls(std::vector<std::string>& faults) const;
    /// A control that the tutorial's blocker keeps from taps drawn as one that can be used, or the one that
    /// its pointer shows drawn grey.
    void CheckHeldLooks(std::vector<std::string>& faults) const;
    [[nodiscard]] static bool LooksLocked(const Selectable& selectable);
    /// A button's face drawn see-through, with nothing solid of its own beneath: one that cannot be used is a
    /// ghost over the world, and one that can reads as one that cannot, as the tab not chosen.
    void CheckFacesSolid(std::vector<std::string>& faults) const;
    /// The caption of a control that can be used drawn faint, as that of the store's tab not chosen, which
    /// then reads as one that cannot be used.
    void CheckCaptionsClear(std::vector<std::string>& faults) const;
    /// Whether an opaque picture of the control's own widget lies beneath its face's middle.
    [[nodiscard]] bool IsBacked(const Drawn& face, const SceneNode& control) const;
    /// An item's count drawn red, as short, inside the dark edge of the other counts: a narrow figure is then
    /// mostly edge, and reads as black.
    void CheckRedCountsEdgedInRed(std::vector<std::string>& faults) const;
    /// A pale button beside a price whose every part is drawn green, as if it could be paid and the button
    /// used; grey or red parts tell why it cannot.
    void CheckPricesBesidePaleButtons(std::vector<std::string>& faults) const;
    /// A button drawn as usable beside a price with a part drawn short, which it cannot pay: a tap can do no
    /// more than refuse.
    void CheckShortPricesBesideBrightButtons(std::vector<std::string>& faults) const;
    /// The controls that go with a price: those nearest to it in the tree, outside it and every other price,
    /// and nearer to it than to any other.
    [[nodiscard]] std::vector<const Control*> FindButtonsOfPrice(const SceneNode& price) const;
    [[nodiscard]] static bool IsGreyedByGroup(const SceneNode& node);
    void CheckDeadLooks(std::vector<std::string>& faults) const;
    /// A picture of a control's widget that lies beneath the control, as a tab's backing.
    /// A control that takes a tap drawn at less than half, as a mark faded over the hero or near the
    /// screen's edge: it reads as one that cannot be used, or as nothing to tap at all.
    void CheckGhostsTakeNoTap(std::vector<std::string>& faults) const;
    /// A mark in the world faded so far that it takes no tap, yet drawn brighter than a ghost.
    void CheckUntappedMarksLookFaint(std::vector<std::string>& faults) const;
    [[nodiscard]] bool IsBackingOfAControl(const Drawn& drawn) const;
    /// A picture that takes a tap, as a button does, which nothing hears of.
    void CheckUnheardControls(std::vector<std::string>& faults) const;
    /// Arrows printed between two panels of a window, where no item can be dragged from one to the other:
    /// they promise a way that is not there, and are tapped for it.
    void CheckArrowsShowADrag(std::vector<std::string>& faults) const;
    // A text left in the language the player has just left.
    void CheckTextsInTheLanguage(std::vector<std::string>& faults) const;

    /// Under a window's or a popup's dimmer drawn later than `order`.
    [[nodiscard]] bool IsDimmed(int order, Vec2 point) const;
    [[nodiscard]] bool IsUnderModalCover(const Control& control) const;
    /// A control of which no more than a strip at an edge is left, as of a card that a list has scrolled
    /// out of sight; one that takes no tap there is no control to a finger.
    [[nodiscard]] static bool IsStripOfItself(const Control& control);
    /// A card that a list has scrolled to a strip at its edge that a tap at the strip's middle still reaches:
    /// what cannot be seen for what it is must not be chosen.
    void CheckStripsTakeNoTap(std::vector<std::string>& faults) const;
    /// What is drawn over the middle of the control, other than its own parts and the dimmers.
    [[nodiscard]] const Drawn* FindCover(const Control& control) const;
    /// Of the last graphic drawn at or below the node.
    [[nodiscard]] int OrderOf(const SceneNode& node) const;

    std::vector<Drawn> _drawn;
    std::vector<const Drawn*> _texts;
    std::vector<Control> _controls;
    Rect _screen;
};

} // namespace tide
