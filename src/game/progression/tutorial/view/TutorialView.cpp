#include "game/progression/tutorial/view/TutorialView.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Spotlight.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectId.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/tutorial/tutor/TutorPopup.h"
#include "game/progression/tutorial/view/TutorialFader.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"

#include <algorithm>
#include <utility>

namespace tide {

namespace {

/// Whether the rectangle is laid out on the screen, not in the world.
bool IsOnScreenCanvas(const RectTransform& rect) {
    const auto* canvas = rect.GetComponentInParent<Canvas>();
    return !canvas || canvas->IsOnScreen();
}

/// From the blow that kills him, and from a launch into a save where he lies dead, until he rises.
bool IsHeroDead() {
    const StatusController* statuses = InjectHelper::GetStatusController();
    return statuses && statuses->IsDead();
}

} // namespace

void TutorialView::OnCreate() {
    GetNode().SetActive(false);
    _stage = &GetNode().GetOrAddComponent<CanvasGroup>();
    _film = &faderImage->GetNode().GetOrAddComponent<CanvasGroup>();
    _cutsceneManager = Scenes::FindComponent<CutsceneManager>();
    tutorialPopup->Init({this, &TutorialView::OnPopupComplete}, {this, &TutorialView::HidePopup});
    objectPointer->Init({this, &TutorialView::OnObjectPointerClick});
    _tutorialElements = {faderController, faderImage,    highlighter,
                         inputBlocker,    tutorialPopup, objectPointer};
    for (const Ref<TutorialElement>& element : _tutorialElements) {
        element->IsActiveChangedEvent.Add({this, &TutorialView::OnElementActivityChanged});
    }
    Listen();
}

void TutorialView::Listen() {
    TutorialEvents& events = GlobalEvents::Tutorial();
    events.SetGameInteractable.Add({this, &TutorialView::SetGameInteractable});
    events.ShowFaderForStory.Add({this, &TutorialView::ShowFaderForStory});
    events.HideFaderForStory.Add({this, &TutorialView::HideFaderForStory});
    events.ShowFader.Add({this, &TutorialView::ShowFader});
    events.ShowFaderForObject.Add({this, &TutorialView::ShowFaderForObject});
    events.ShowFaderForPoint.Add({this, &TutorialView::ShowFaderForPoint});
    events.HideFader.Add({this, &TutorialView::HideFader});
    events.ShowObjectPointer.Add({this, &TutorialView::ShowObjectPointer});
    events.ShowPointPointer.Add({this, &TutorialView::ShowPointPointer});
    events.HideObjectPointer.Add({this, &TutorialView::HideObjectPointer});
    events.ShowPopup.Add({this, &TutorialView::ShowPopup});
    events.HidePopup.Add({this, &TutorialView::HidePopup});
    events.StepAdvanced.Add({this, &TutorialView::NoteWindowsAtStepStart});
    // A tutor's bubble holds the screen as a card does.
    GlobalEvents::Ui().WindowWasOpened.Add({this, [this](WindowType) { ShadeHeld(); }});
    GlobalEvents::Ui().WindowWasClosed.Add({this, [this](WindowType) { ShadeHeld(); }});
    GlobalEvents::Hero().PlayerDied.Add({this, [this](bool) { StandAside(); }});
    GlobalEvents::Hero().PlayerResurrected.Add({this, &TutorialView::StandAside});
}

void TutorialView::OnElementActivityChanged() {
    GetNode().SetActive(std::ranges::any_of(_tutorialElements, &TutorialElement::IsActive));
    StandAside();
}

void TutorialView::Construct(Container& container) {
    _processManager = &container.Resolve<ProcessManager>();
    _monitor = container.TryResolve<PlayerInteractionMonitor>();
}

void TutorialView::SetGameInteractable(bool interactable) {
    _isInputBlocked = !interactable;
    _bareSince = -1;
    // The lesson moves on, and sets the pace it wants itself.
    _liftedTimeScale.reset();
    PlaceInputBlocker();
}

void TutorialView::StandAside() {
    // The death window must answer, or the lesson waits for a rising that can never come; and a card, a hand
    // or the film over it would speak of a game that the death has stopped.
    const bool isAside = IsStandingAsideWanted();
    _stage->alpha = isAside ? 0 : 1;
    _stage->blocksRaycasts = _stage->interactable = !isAside;
    PlaceInputBlocker();
}

bool TutorialView::IsStandingAsideWanted() const {
    return IsHeroDead() || IsCardOverAnotherWindow();
}

bool TutorialView::IsCardOverAnotherWindow() const {
    if (!tutorialPopup->IsActive()) {
        return false;
    }
    // A popup is never what a card speaks of, as the window that its lesson is about may be: one that came up
    // as the card waited to rise, as an item's card opened from the chart, is hidden by it all the same.
    const GUIManager* gui = GUIManager::GetInstance();
    const std::vector<WindowType> popups = gui ? gui->GetOpenedPopupTypes() : std::vector<WindowType>{};
    return std::ranges::any_of(ListOpenWindows(), [this, &popups](WindowType type) {
        return std::ranges::find(popups, type) != popups.end() ||
               std::ranges::find(_openUnderCard, type) == _openUnderCard.end();
    });
}

/// The windows, not the popups: a popup opened before the step is no backdrop for its card, which waits for
/// it.
void TutorialView::NoteWindowsAtStepStart(const models::TutorialStep* /*step*/) {
    const GUIManager* gui = GUIManager::GetInstance();
    _openAtStepStart = gui ? gui->GetOpenedWindowTypes() : std::vector<WindowType>();
}

std::vector<WindowType> TutorialView::ListOpenWindows() {
    const GUIManager* gui = GUIManager::GetInstance();
    if (!gui) {
        return {};
    }
    std::vector<WindowType> open = gui->GetOpenedWindowTypes();
    for (const WindowType popup : gui->GetOpenedPopupTypes()) {
        if (popup != WindowType::DialogueBubble) {
            open.push_back(popup);
        }
    }
    return open;
}

void TutorialView::PlaceInputBlocker() {
    IsBlockerWanted() ? inputBlocker->Show() : inputBlocker->Hide();
    ShadeHeld();
}

bool TutorialView::IsBlockerWanted() const {
    return _isInputBlocked && _stage->blocksRaycasts && !IsHeldBareTooLong() && !IsSwimmerInMovingWorld();
}

bool TutorialView::IsSwimmerInMovingWorld() const {
    // A hold keeps a hero aboard where the lesson shows him things; one in the sea while the world moves on,
    // sharks and all, swims back to the raft whatever the lesson does meanwhile. A card stills the world.
    return _monitor && _monitor->IsPlayerInWater() && !IsHeroDead() && _processManager &&
           _processManager->GetTimeScale() > 0;
}

bool TutorialView::IsAnythingAsked() const {
    return tutorialPopup->IsActive() || (objectPointer->IsActive() && !objectPointer->IsHandAway());
}

bool TutorialView::IsHeldBareTooLong() const {
    // A lesson may hold touch for a moment between its cards and its hand; held longer with nothing to
    // answer, it waits for something the player has yet to do, and the game must answer him meanwhile.
    constexpr double LONGEST_BARE_HOLD_SECONDS = 2;
    return _bareSince >= 0 && Time::GetRealTime() - _bareSince > LONGEST_BARE_HOLD_SECONDS;
}

void TutorialView::WatchBareHold() {
    const bool isBare = _isInputBlocked && !IsAnythingAsked();
    if (!isBare) {
        _bareSince = -1;
    } else if (_bareSince < 0) {
        _bareSince = Time::GetRealTime();
    }
    if (IsBlockerWanted() != inputBlocker->IsActive()) {
        PlaceInputBlocker();
    }
    FollowBarePause();
}

void TutorialView::FollowBarePause() {
    // A player let go of may act, and the lesson may wait for his deed; a world standing still meanwhile
    // would answer nothing he does.
    if (!_processManager) {
        return;
    }
    if (IsHeldBareTooLong()) {
        if (!_liftedTimeScale && _processManager->GetTimeScale() < 1) {
            _liftedTimeScale = _processManager->GetTimeScale();
            _processManager->ChangeTimeScale(1, 0);
        }
    } else if (const std::optional<float> lifted = std::exchange(_liftedTimeScale, std::nullopt)) {
        _processManager->ChangeTimeScale(*lifted, 0);
    }
}

void TutorialView::OnUpdate() {
    // The hero may lie dead from a launch on, before any word of his death has come.
    if (_stage->blocksRaycasts == IsStandingAsideWanted()) {
        StandAside();
    }
    // Marks come and go over the world while a lesson holds the screen, as a station's craft is done.
    WatchBareHold();
    ShadeHeldMarks();
    FollowHand();
}

void TutorialView::OnEnable() {
    Engine::AddToPhase(FramePhase::EndOfFrame, {this, &TutorialView::FollowPointedThing});
}

void TutorialView::OnDisable() {
    Engine::RemoveFromPhase(FramePhase::EndOfFrame, {this, &TutorialView::FollowPointedThing});
}

bool TutorialView::IsHolding() const {
    // A card takes every tap on the screen until it is read, beside it as on it: what lies under it is held
    // as much as under the blocker, and looks it. So does a tutor's bubble, which closes at a tap anywhere.
    return (_stage->blocksRaycasts && (inputBlocker->IsActive() || tutorialPopup->IsActive())) ||
           Scenes::FindComponent<TutorPopup>() != nullptr;
}

void TutorialView::ShadeHeld() {
    const bool isHeld = IsHolding();
    if (heldGroup) {
        heldGroup->greyscale = isHeld;
    }
    if (_pointedGroup) {
        _pointedGroup->keepsColour = isHeld;
    }
    KeepChosenInColour(isHeld);
    ShadeHeldMarks();
}

void TutorialView::KeepChosenInColour(bool isHeld) {
    for (const Ref<CanvasGroup>& group : std::exchange(_chosenGroups, {})) {
        if (group) {
            group->keepsColour = false;
        }
    }
    if (!isHeld || !heldGroup) {
        return;
    }
    // What the player has chosen, as the recipe whose Craft the lesson points at next, still looks chosen:
    // its back stays in colour. A back that is the control's own face, as a store entry's, would keep the
    // whole control in colour, as one that a tap could use: it greys with the rest, its chosen rim still
    // drawn.
    for (const SelectableItemBeh* chosen :
         heldGroup->GetNode().GetComponentsInChildren<SelectableItemBeh>()) {
        const auto* item = chosen->IsSelected() ? chosen->GetComponent<BaseItem>() : nullptr;
        if (item && item->bg && !item->bg->GetNode().GetComponent<Selectable>()) {
            auto& group = item->bg->GetNode().GetOrAddComponent<CanvasGroup>();
            group.keepsColour = true;
            _chosenGroups.emplace_back(&group);
        }
    }
}

void TutorialView::ShadeHeldMarks() {
    for (const Ref<CanvasGroup>& group : std::exchange(_heldMarks, {})) {
        if (group) {
            group->greyscale = false;
        }
    }
    if (!IsHolding()) {
        return;
    }
    for (Canvas* canvas : Canvas::GetDrawOrder()) {
        SceneNode& node = canvas->GetNode();
        const bool isPointedAt =
            _pointedObject && (node.IsWithin(*_pointedObject) || _pointedObject->IsWithin(node));
        if (!canvas->IsOnScreen() && !isPointedAt && node.GetComponentInChildren<Selectable>()) {
            auto& group = node.GetOrAddComponent<CanvasGroup>();
            group.greyscale = true;
            _heldMarks.emplace_back(&group);
        }
    }
}

// Faders

void TutorialView::ShowFaderForStory() {
    _cutsceneManager->ShowCinemaView();
}

void TutorialView::HideFaderForStory() {
    _cutsceneManager->HideCinemaView();
}

void TutorialView::ShowFader() {
    _isSpotShown = false;
    _spotlit = nullptr;
    UnveilFilm();
    faderController->Show();
    faderImage->ShowForStory();
    highlighter->ShowForStory();
}

void TutorialView::ShowFaderForObject(ObjectId& object, Vec2 offset) {
    ShowFaderAround(CalcObjectScreenPosition(object) + offset, CalcObjectScreenSize(object),
                    object.GetComponentInParent<WinBase>() != nullptr);
    _spotlit = &object;
    _spotOffset = offset;
}

void TutorialView::ShowFaderForPoint(Vec2 screenPoint) {
    ShowFaderAround(ScaleScreenPoint(screenPoint), DefaultObjectSize, false);
    _spotlit = nullptr;
}

void TutorialView::ShowFaderAround(Vec2 position, Vec2 size, bool isInWindow) {
    _isSpotShown = true;
    UnveilFilm();
    faderController->Show();
    faderImage->ShowForObject();
    using Arrival = TutorialHighlighter::Arrival;
    highlighter->ShowForObject(position, size, isInWindow ? Arrival::AtOnce : Arrival::ClosingIn);
}

void TutorialView::HideFader() {
    // A veiled film stays veiled as it goes, and is unveiled when it is next shown.
    _isSpotShown = false;
    _spotlit = nullptr;
    faderImage->Hide({faderController.Get(), &TutorialFaderController::Hide});
    highlighter->Hide();
}

float TutorialView::GetCoverAroundSpot() const {
    return _isSpotShown && faderImage->IsActive()
               ? faderImage->GetOutsideAlpha() * _film->alpha * _stage->alpha
               : 0.0f;
}

void TutorialView::UnveilFilm() {
    _filmTween.Kill();
    _film->alpha = 1;
    _isFilmVeiled = false;
}

void TutorialView::FollowHand() {
    const bool isVeiled = objectPointer->IsHandAway();
    if (!_isSpotShown || std::exchange(_isFilmVeiled, isVeiled) == isVeiled) {
        return;
    }
    // As fast as the hand goes and comes.
    constexpr float FADE_SECONDS = 0.2f;
    _filmTween.Kill();
    _filmTween = Tweens::To(
        *_film, [](const CanvasGroup& group) { return group.alpha; },
        [](CanvasGroup& group, float alpha) { group.alpha = alpha; }, isVeiled ? 0.0f : 1.0f, FADE_SECONDS);
}

// The pointer

void TutorialView::ShowObjectPointer(ObjectId& object, Vec2 offset, RotationType rotationType) {
    // The object takes the tap where it stands: the offset moves the hand that points at it.
    objectPointer->Show(CalcObjectScreenPosition(object), CalcObjectScreenSize(object), rotationType, &object,
                        offset);
    LetGo();
    _pointedObject = &object.GetNode();
    if (object.GetComponent<RectTransform>()) {
        _pointedGroup = &object.GetNode().GetOrAddComponent<CanvasGroup>();
    }
    ShadeHeld();
}

void TutorialView::ShowPointPointer(Vec2 screenPoint, RotationType rotationType) {
    objectPointer->Show(ScaleScreenPoint(screenPoint), DefaultObjectSize, rotationType, nullptr);
}

void TutorialView::HideObjectPointer() {
    objectPointer->Hide();
    LetGo();
    ShadeHeldMarks();
}

void TutorialView::FollowPointedThing() {
    const ObjectId* target = objectPointer->IsActive() ? objectPointer->objectButton->GetTarget() : nullptr;
    if (target) {
        objectPointer->MoveTo(CalcObjectScreenPosition(*target));
    }
    objectPointer->Settle();
    if (_spotlit && _isSpotShown && highlighter->IsActive()) {
        highlighter->FollowTo(CalcObjectScreenPosition(*_spotlit) + _spotOffset);
    }
    KeepLightInItsWindow();
}

void TutorialView::KeepLightInItsWindow() {
    Spotlight& light = *faderImage->image;
    light.lightBounds = {};
    const WinBase* window = _spotlit ? _spotlit->GetComponentInParent<WinBase>() : nullptr;
    if (!window || !_isSpotShown) {
        return;
    }
    // The window's own node may cover the screen, as a backdrop does: its frame is the child that holds the
    // control.
    const SceneNode* frame = &_spotlit->GetNode();
    while (frame->GetParent() && frame->GetParent() != &window->GetNode()) {
        frame = frame->GetParent();
    }
    const auto* frameRect = frame->GetComponent<RectTransform>();
    const RectTransform& cover = light.GetRectTransform();
    const Rect onScreen = frameRect ? frameRect->GetScreenRect() : Rect{};
    const std::optional<Vec2> low = cover.ScreenToLocal(onScreen.GetMin());
    const std::optional<Vec2> high = cover.ScreenToLocal(onScreen.GetMax());
    if (!onScreen.IsEmpty() && low && high) {
        light.lightBounds = Rect::FromCorners(glm::min(*low, *high), glm::max(*low, *high));
    }
}

void TutorialView::LetGo() {
    if (_pointedGroup) {
        _pointedGroup->keepsColour = false;
    }
    _pointedGroup = nullptr;
    _pointedObject = nullptr;
}

void TutorialView::OnObjectPointerClick() {
    HideFader();
    HidePopup();
    GlobalEvents::Tutorial().HideObjectPointer.Invoke();
}

// The popup

void TutorialView::ShowPopup(const models::TutActShowPopup* model) {
    if (tutorialPopup->IsActive()) {
        tutorialPopup->Hide({this, [this, model] { ShowPopup(model); }});
        return;
    }
    if (model->fadeBg) {
        ShowFader();
    }
    // A card lies over the window that brought its lesson, not over one opened in the moment before it shows.
    _openUnderCard = ListOpenWindows();
    std::erase_if(_openUnderCard, [this](WindowType type) {
        return std::ranges::find(_openAtStepStart, type) == _openAtStepStart.end();
    });
    tutorialPopup->Show(*model);
}

void TutorialView::HidePopup() {
    if (tutorialPopup->IsActive()) {
        tutorialPopup->Hide({this, &TutorialView::OnPopupComplete});
    }
}

void TutorialView::OnPopupComplete() {
    GlobalEvents::Tutorial().PopupComplete.Invoke();
}

// Places

Vec2 TutorialView::CalcObjectScreenPosition(const ObjectId& object) const {
    if (const auto* rect = object.GetComponent<RectTransform>(); rect && IsOnScreenCanvas(*rect)) {
        return rect->GetWorldRect().GetCenter();
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // A mark that stands in the world is drawn where its canvas's camera sees it.
        return (rect->GetScreenRect().GetCenter() / Screen::GetSize() - 0.5f) * screenCanvas->GetSize();
    }
    const Camera* camera = Camera::GetMain();
    if (!camera) {
        return {};
    }
    return (Vec2(camera->WorldToViewportPoint(object.GetNode().GetPosition())) - 0.5f) *
           screenCanvas->GetSize();
}

Vec2 TutorialView::CalcObjectScreenSize(const ObjectId& object) const {
    // A control in the world's view is as large as it is drawn, and so is the stick's pad, which waits drawn
    // small.
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect && (!IsOnScreenCanvas(*rect) || object.GetComponentInParent<Joystick>())) {
        return rect->GetScreenRect().size * (screenCanvas->GetSize() / Screen::GetSize());
    }
    for (const auto* box = rect; box; box = box->GetParentRect()) {
        if (box->GetSize().x != 0 && box->GetSize().y != 0) {
            return box->GetSize();
        }
    }
    return DefaultObjectSize;
}

Vec2 TutorialView::ScaleScreenPoint(Vec2 screenPoint) const {
    return screenPoint * (screenCanvas->GetSize().y / Canvas::REFERENCE_SIZE.y);
}

} // namespace tide
