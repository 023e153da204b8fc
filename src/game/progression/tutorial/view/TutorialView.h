#pragma once

#include "engine/base/Geometry.h"
#include "engine/tween/Tween.h"
#include "game/core/GameBeh.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/story/TutorialActs.h"

#include <optional>
#include <vector>

namespace tide {

class CanvasGroup;
class CutsceneManager;
class ObjectId;
class PlayerInteractionMonitor;
class ProcessManager;
class RectTransform;
class TutorialElement;
class TutorialFaderController;
class TutorialFaderImage;
class TutorialHighlighter;
class TutorialInputBlocker;
class TutorialObjectPointer;
class TutorialPopup;

/// What the player sees of a scripted tutorial. It answers the tutorial's events, and its node is on only
/// while one of its elements is.
class TutorialView final : public GameBeh {
public:
    /// Of world objects and of points.
    static constexpr Vec2 DefaultObjectSize{200, 200};

    /// A rectangle that always covers the screen.
    Link<RectTransform> screenCanvas{this, "screenCanvas"};
    Link<TutorialFaderController> faderController{this, "faderController"};
    Link<TutorialFaderImage> faderImage{this, "faderImage"};
    Link<TutorialHighlighter> highlighter{this, "highlighter"};
    Link<TutorialInputBlocker> inputBlocker{this, "inputBlocker"};
    Link<TutorialPopup> tutorialPopup{this, "tutorialPopup"};
    Link<TutorialObjectPointer> objectPointer{this, "objectPointer"};
    /// What the input blocker keeps from taps, drawn grey while it does, all but what the pointer shows. The
    /// marks that stand over the world on canvases of their own are greyed with it.
    Ref<CanvasGroup> heldGroup;

    /// How dark the fader draws the screen around a spotlight that shows an object or a point, 0..1; 0 while
    /// it shows none.
    [[nodiscard]] float GetCoverAroundSpot() const;
    /// What the spotlight shows, and how far from its middle in the canvas's units; null while it shows a
    /// point or nothing.
    [[nodiscard]] const ObjectId* GetSpotlit() const { return _spotlit.Get(); }
    [[nodiscard]] Vec2 GetSpotOffset() const { return _spotOffset; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Listen();
    void OnElementActivityChanged();

    void SetGameInteractable(bool interactable);
    /// While the hero lies dead, or while a window or popup opened over its card is open, the lesson stands
    /// aside: nothing of it is drawn or takes a tap, and it goes on as it was once he rises or they close.
    void StandAside();
    [[nodiscard]] bool IsStandingAsideWanted() const;
    /// A card waits for a screen with nothing open, and keeps waiting while something opens over it, as a
    /// popup that a tap beside the card brought, or while any popup is up: the card drawn over it would hide
    /// its words and its cross. It stands over a window open before it, which its lesson may be about.
    [[nodiscard]] bool IsCardOverAnotherWindow() const;
    /// The windows and popups, speech aside, that are open now.
    [[nodiscard]] static std::vector<WindowType> ListOpenWindows();
    void NoteWindowsAtStepStart(const models::TutorialStep* step);
    void PlaceInputBlocker();
    [[nodiscard]] bool IsBlockerWanted() const;
    /// A card to read, or a hand at something a tap can reach.
    [[nodiscard]] bool IsAnythingAsked() const;
    /// A lesson that has let go of touch lets the game run too, and stops it again once it asks.
    void FollowBarePause();
    [[nodiscard]] bool IsHeldBareTooLong() const;
    /// The hero swims while the world moves: no hold keeps him from the raft.
    [[nodiscard]] bool IsSwimmerInMovingWorld() const;
    /// Lets touch go while the lesson holds it with nothing asked for too long, and holds it again once
    /// something is.
    void WatchBareHold();
    /// Draws the backs of the chosen tiles in colour while the screen is held in grey, and lets go of them.
    void KeepChosenInColour(bool isHeld);
    /// Whether the blocker or a card takes the taps on the screen, drawing what it holds in grey.
    [[nodiscard]] bool IsHolding() const;
    /// Greys what the blocker holds, and keeps the colours of the control that the pointer shows.
    void ShadeHeld();
    /// Greys the world's canvases that hold a control, as the marks over the stations, all but those of the
    /// object that the pointer shows.
    void ShadeHeldMarks();
    void ShowFaderForStory();
    void HideFaderForStory();
    void ShowFader();
    void ShowFaderForObject(ObjectId& object, Vec2 offset);
    void ShowFaderForPoint(Vec2 screenPoint);
    /// A light on a control of a window is lit at once; any other closes in from the whole screen.
    void ShowFaderAround(Vec2 position, Vec2 size, bool isInWindow);
    void HideFader();
    /// Draws the film afresh, as a new showing does.
    void UnveilFilm();
    /// Takes the film away while the hand stands aside from what the spotlight shows, as under a window,
    /// and brings it back with the hand: the spotlight never lights what a tap cannot reach.
    void FollowHand();
    void ShowObjectPointer(ObjectId& object, Vec2 offset, RotationType rotationType);
    void ShowPointPointer(Vec2 screenPoint, RotationType rotationType);
    void HideObjectPointer();
    /// A thing in the world may drift or walk while the game runs, and the camera may move after it; a
    /// control may slide, as the building widget's off the hero: the hand and the spotlight go along with
    /// what they show once everything has moved, so that no frame draws them where it was.
    void FollowPointedThing();
    /// Keeps the light on a control of a window within that window's frame: beyond it the light would fall on
    /// what lies behind the window, and seem to stand off the control.
    void KeepLightInItsWindow();
    /// The control that the pointer showed is drawn as the rest again.
    void LetGo();
    void OnObjectPointerClick();
    void ShowPopup(const models::TutActShowPopup* model);
    void HidePopup();
    void OnPopupComplete();

    // In the canvas's units, from its middle.
    [[nodiscard]] Vec2 CalcObjectScreenPosition(const ObjectId& object) const;
    [[nodiscard]] Vec2 CalcObjectScreenSize(const ObjectId& object) const;
    [[nodiscard]] Vec2 ScaleScreenPoint(Vec2 screenPoint) const;

    std::vector<Ref<TutorialElement>> _tutorialElements;
    Ref<CutsceneManager> _cutsceneManager;
    /// The group on the control that the pointer shows, if it is one.
    Ref<CanvasGroup> _pointedGroup;
    /// What the pointer shows, in the world or on the screen.
    Ref<SceneNode> _pointedObject;
    /// The groups of the world's canvases greyed while the screen is held.
    std::vector<Ref<CanvasGroup>> _heldMarks;
    /// The groups on the backs of the chosen tiles, kept in colour while the screen is held.
    std::vector<Ref<CanvasGroup>> _chosenGroups;
    /// What the spotlight shows, and how far from its middle; none while it shows a point or nothing.
    Ref<ObjectId> _spotlit;
    Vec2 _spotOffset{};
    /// On the view's own node: fades and lets through all of it while the hero lies dead.
    Ref<CanvasGroup> _stage;
    /// On the film's node: fades it away while the hand stands aside.
    Ref<CanvasGroup> _film;
    Tween _filmTween;
    /// From a spotlight's showing on an object or a point to the film's hiding or its story mode.
    bool _isSpotShown = false;
    bool _isFilmVeiled = false;
    bool _isInputBlocked = false;
    /// What was open as the card showed, which it was shown over.
    std::vector<WindowType> _openUnderCard;
    /// The windows open as the lesson's step began: the one that brought the lesson, if any.
    std::vector<WindowType> _openAtStepStart;
    /// Real time at which touch began to be held with nothing asked for; negative while it is not.
    double _bareSince = -1;
    Ref<ProcessManager> _processManager;
    Ref<PlayerInteractionMonitor> _monitor;
    /// The lesson's own pause, lifted while it holds touch with nothing asked; none while nothing is lifted.
    std::optional<float> _liftedTimeScale;
};

} // namespace tide
