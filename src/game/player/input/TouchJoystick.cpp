/*
 * Turns one finger's drag in the left half of the screen into joystick input. The finger is
 * remembered as it comes down, but the stick activates only once it has moved beyond the dead
 * zone; from then on its moves go to the base class as drags. Lifting it, a popup, a scene load,
 * and the hero's death or spawn all end in Stop, which forgets the finger and returns the stick to
 * its corner.
 */
#include "game/player/input/TouchJoystick.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"

namespace tide {

namespace {

constexpr Vec2 IDLE_POSITION{276, 234}; ///< Reference pixels from the lower left corner.
constexpr float IDLE_ALPHA = 0.5f;
constexpr float LETTING_GO_SECONDS = 0.1f;

} // namespace

bool TouchJoystick::IsInActiveZone(Vec2 screenPosition) {
    // The middle itself is outside: on a screen 1000 pixels wide, 499 is in the zone and 500 is
    // not.
    return screenPosition.x < Screen::GetSize().x / 2;
}

void TouchJoystick::Stop() {
    ShrinkJoy(true);
    OnPointerUp({});
    background->SetAnchoredPosition(IDLE_POSITION);
    _activeFinger.reset();

    // Only a stick that was steering needs the grace period. A finger that touched and never left
    // the dead zone starts none, so its lift can still count as a tap.
    if (std::exchange(_isActive, false)) {
        _isLettingGo = true;
        // A delay left from an earlier release would otherwise clear the flag too soon for this
        // one.
        DisposeAndForget(_delayProc);
        _delayProc = _delayFactory->Create(LETTING_GO_SECONDS, {this, [this] { _isLettingGo = false; }},
                                           ProcessFlag::Independent);
    }
}

void TouchJoystick::Construct(Container& container) {
    _touchListener = container.Resolve<TouchListener>();
    _delayFactory = container.Resolve<Delay::Factory>();
}

void TouchJoystick::OnStart() {
    Joystick::OnStart();
    Scenes::OnLoaded().Add({this, &TouchJoystick::Stop});
    MessageHub::Subscribe<PlayerHadDied>({this, &TouchJoystick::Stop});
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &TouchJoystick::Stop});
}

void TouchJoystick::OnEnable() {
    Joystick::OnEnable();
    Stop();
    _touchListener->FingerDown.Add({this, &TouchJoystick::OnFingerDown});
    _touchListener->FingerMove.Add({this, &TouchJoystick::OnFingerMove});
    _touchListener->FingerUp.Add({this, &TouchJoystick::OnFingerUp});
}

void TouchJoystick::OnDisable() {
    _touchListener->FingerDown.Remove({this, &TouchJoystick::OnFingerDown});
    _touchListener->FingerMove.Remove({this, &TouchJoystick::OnFingerMove});
    _touchListener->FingerUp.Remove({this, &TouchJoystick::OnFingerUp});
    // Cleared before Stop, which then finds nothing active and starts no delay on a joystick that
    // is going away.
    _isActive = _isLettingGo = false;
    Stop();
    Joystick::OnDisable();
}

void TouchJoystick::OnFingerDown(TouchListener&, const Finger& finger) {
    // The first finger keeps the stick: others are ignored until Stop resets `_activeFinger`.
    if (!_activeFinger && CanProcessInput(finger.screenPosition)) {
        _fingerDownPos = finger.screenPosition;
        _activeFinger = finger.index;
    }
}

void TouchJoystick::OnFingerMove(TouchListener&, const Finger& finger) {
    // An empty `_activeFinger` differs from every index too, so after Stop a finger still on the
    // screen steers nothing until it comes down again.
    if (_activeFinger != finger.index) {
        return;
    }
    if (_touchListener->IsCoveredByPopup()) {
        Stop();
        return;
    }
    // Zone and distance matter only until the stick activates. After that the finger may cross
    // into the right half and go on steering.
    if (!_isActive && CanProcessInput(finger.screenPosition) && CanDrag(finger.screenPosition)) {
        Activate(finger.screenPosition);
    }
    // Not an else: the move that activates the stick also steers with it.
    if (_isActive) {
        OnDrag({.pointerId = finger.index, .position = finger.screenPosition});
    }
}

void TouchJoystick::OnFingerUp(TouchListener&, const Finger& finger) {
    // Another finger's lift leaves a held stick alone only while more than one touch is counted.
    if (!_activeFinger || _activeFinger == finger.index || TouchListener::GetActiveTouchesCount() <= 1) {
        Stop();
    }
}

bool TouchJoystick::CanProcessInput(Vec2 screenPosition) const {
    return background && screenPosition != Vec2() && IsInActiveZone(screenPosition) &&
           !_touchListener->IsCoveredByPopup();
}

bool TouchJoystick::CanDrag(Vec2 screenPosition) const {
    return Distance(screenPosition, _fingerDownPos) > GetDeadZonePixels();
}

float TouchJoystick::GetDeadZonePixels() const {
    // The dead zone is a fraction of half the background's width, scaled from canvas units to
    // pixels: 0.2 of a width of 200 at a scale of 1.5 gives 0.2 * 200 / 2 * 1.5 = 30.
    return deadZone * background->GetSize().x / 2 * Canvas::GetScaleFactor();
}

// With a dead zone of 30, a finger down at (100, 100) and next seen at (200, 100) puts the centre
// at (130, 100), so the stick starts out deflected by 70 pixels.
void TouchJoystick::Activate(Vec2 screenPosition) {
    // The centre is where the finger left the dead zone, however far beyond a quick flick has carried it.
    const Vec2 center = _fingerDownPos + ClampLength(screenPosition - _fingerDownPos, GetDeadZonePixels());
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(center));
    _isActive = true;
    ShrinkJoy(false);
}

void TouchJoystick::ShrinkJoy(bool shrink) {
    const float scale = shrink ? IDLE_SCALE : 1;
    // Ends a resize still under way, so that a quick press and release do not leave two tweens
    // pulling at one scale.
    Tweens::Kill(background->GetNode());
    Tweens::Scale(background->GetNode(), {scale, scale, 1}, RESIZE_TIME);

    for (Image* image : GetNode().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        Tweens::Kill(*image);
        // The tint is white but for its alpha, so it replaces any colour an image below this node
        // was given.
        Tweens::Tint(*image, Color{1, 1, 1, shrink ? IDLE_ALPHA : 1}, RESIZE_TIME);
    }
}

} // namespace tide
