#include "game/progression/tutorial/view/TutorialPointer.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/inject/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/PointerMessages.h"
#include "game/core/scene/ObjectId.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/WinBase.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace tide {

namespace {

constexpr float REST_DISTANCE = 50; ///< From the target's middle.
// From the place of rest.
constexpr float APPEAR_DISTANCE = 60;
constexpr float DISAPPEAR_DISTANCE = 30;

constexpr float FADE_SECONDS = 0.2f;
/// A hand rests so long on a side before it turns to a clearer one, unless something comes its way there.
constexpr double LEAST_REST_SECONDS = 0.5;
/// A hand that lies only over the hero, a line or slid along its target rests so long before it turns, even
/// from what comes its way: a thing hauled in to the hero brings each side over him in turn, and a hand that
/// fled him at once would turn to and fro.
constexpr double LEAST_REST_FROM_HERO_SECONDS = 1.0;
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float IDLE_SECONDS = 0.6f;
// A stroke: the finger rests a moment where it comes down, slides, and rests again before it lifts.
constexpr float PRESS_SECONDS = 0.25f;
constexpr float STROKE_SECONDS = 0.8f;
constexpr float LIFT_SECONDS = 0.3f;
constexpr Color UNSEEN = Color::White().WithAlpha(0);
/// Of the groups above a control, below which it is not seen.
constexpr float LEAST_SEEN_ALPHA = 0.1f;
/// A control that covers more of the screen is a backdrop or a stick's area, not a thing to keep off.
constexpr float LARGEST_CONTROL_SHARE = 0.25f;
/// Of the hand's picture, on either side across the way it points, where its fingers leave it clear; along
/// that way its fingertip and its cuff reach all but so much of it.
constexpr float CLEAR_ACROSS_SHARE = 0.125f;
constexpr float CLEAR_ALONG_SHARE = 0.02f;
/// Of the hand's picture, how far behind its front lies the pad of its finger, where a player's tap lands.
constexpr float FINGER_PAD_SHARE = 0.125f;
/// Pixels: a slide of less is a rounding of the hand's place, not a pass over the screen's edge.
constexpr float LEAST_SLIDE = 0.5f;
/// A player's finger comes down about so long after he sees where the hand points, and a drifting thing has
/// moved on meanwhile: the tap lands where the fingertip was so long ago, and the thing is weighed where it
/// will be by then.
constexpr double LATE_TAP_SECONDS = 0.5;
/// Of each frame's measure of how fast a thing drifts across the screen, taken into the running one.
constexpr float DRIFT_SMOOTHING = 0.3f;
/// Screen heights a second: a thing that moves faster across the screen has jumped, not drifted.
constexpr float JUMP_SCREENS_PER_SECOND = 1;

// How badly a hand is in the way where it lies, as flags: more than half beyond the screen's edge is worst,
// for it is not seen at all; then over a control or a text that it does not point at, then pressed onto the
// target it points at, covering its edge, as it is only where every side is in the way; then over the hero,
// then over a line that comes and goes, then cut by the screen's edge, then over the piece whose widget's
// button it points at, where it seems to show the piece, then slid along the target's edge.
constexpr int HIDDEN = 128;
constexpr int OVER_OTHERS = 64;
constexpr int ONTO_TARGET = 32;
constexpr int OVER_HERO = 16;
constexpr int OVER_LINES = 8;
constexpr int CUT = 4;
constexpr int OVER_PIECE = 2;
constexpr int SLID = 1;

/// In degrees against the clock, for a hand that is drawn pointing up.
float GetTurn(RotationType rotationType) {
    switch (rotationType) {
    case RotationType::Right:
        return -90;
    case RotationType::Bottom:
        return 180;
    case RotationType::Left:
        return 90;
    default:
        return 0;
    }
}

/// The alpha that the groups above the node draw it with, as its canvas does: each fades it, up to one that
/// draws at its own alpha however those above it fade.
float FindDrawnAlpha(const SceneNode& node) {
    float alpha = 1;
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            alpha *= group->alpha;
            if (group->ignoresFading) {
                break;
            }
        }
    }
    return alpha;
}

/// What a tap at the point would reach, the nodes of `lesson` left aside.
const SceneNode* FindHitBelow(const SceneNode& lesson, Vec2 screenPoint) {
    for (const SceneNode* hit : EventSystem::RaycastAll(screenPoint)) {
        if (!hit->IsWithin(lesson)) {
            return hit;
        }
    }
    return nullptr;
}

/// Whether the node is a dim laid over the screen, as the popups' shared one, or belongs to an open window or
/// popup, the hero's passing speech aside: a point of the screen that a lesson shows lies on the world and
/// the HUD, which such a window covers while it is open.
bool IsInAWindow(const SceneNode* hit) {
    if (!hit) {
        return false;
    }
    const auto* graphic = hit->GetComponent<Graphic>();
    const auto* window = hit->GetComponentInParent<WinBase>();
    return (graphic && graphic->isBackdrop) || (window && !window->IsClosed() && !window->IsPassing());
}

bool AreRelated(const SceneNode& one, const SceneNode& other) {
    return one.IsWithin(other) || other.IsWithin(one);
}

bool IsSeen(const SceneNode& node) {
    return node.IsActiveInHierarchy() && FindDrawnAlpha(node) >= LEAST_SEEN_ALPHA;
}

bool PointsAcross(RotationType side) {
    return side == RotationType::Left || side == RotationType::Right;
}

/// The axis of the screen along which the hand on that side points.
int AlongAxis(RotationType side) {
    return PointsAcross(side) ? 0 : 1;
}

/// The axis along the target's edge that the hand on that side faces.
int AcrossAxis(RotationType side) {
    return PointsAcross(side) ? 1 : 0;
}

/// The sides that a hand shown on one side may turn to, the better first among equals: the side authored,
/// its opposite, and the two across.
std::vector<RotationType> ListSidesToTry(RotationType authored, RotationType shown) {
    constexpr int SIDES = 4;
    std::vector<RotationType> sides;
    for (const int turn : {0, 2, 1, 3}) {
        if (const auto side = static_cast<RotationType>((static_cast<int>(authored) + turn) % SIDES);
            side != shown) {
            sides.push_back(side);
        }
    }
    return sides;
}

Rect GetScreenRect() {
    return {{}, Screen::GetSize()};
}

/// The least rectangle that holds both.
Rect Covering(const Rect& one, const Rect& other) {
    return Rect::FromCorners(glm::min(one.GetMin(), other.GetMin()), glm::max(one.GetMax(), other.GetMax()));
}

bool IsWithinAny(const SceneNode& node, const std::vector<Ref<SceneNode>>& holders) {
    return std::ranges::any_of(
        holders, [&node](const Ref<SceneNode>& holder) { return holder && node.IsWithin(*holder); });
}

bool OverlapsAny(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&rect](const Rect& other) { return rect.Overlaps(other); });
}

/// Whether the rectangle reaches into the disc drawn within `round`, as the stick's pad: its box's corners
/// show the world.
bool OverlapsRound(const Rect& rect, const Rect& round) {
    const Vec2 middle = round.GetCenter();
    const Vec2 nearest = glm::clamp(middle, rect.GetMin(), rect.GetMax());
    return glm::length(nearest - middle) < std::min(round.size.x, round.size.y) / 2;
}

/// What the readout shows on the screen: its shown parts, for a column may be as wide as its holder.
std::vector<Rect> FindShownParts(const SceneNode& readout) {
    std::vector<Rect> parts;
    for (const Graphic* part : readout.GetComponentsInChildren<Graphic>()) {
        if (part->GetNode().IsActiveInHierarchy()) {
            parts.push_back(part->GetRectTransform().GetScreenRect());
        }
    }
    return parts;
}

/// The part of the hand's picture on that side that its fingers and cuff ink.
Rect FindInk(RotationType side, const Rect& picture) {
    Vec2 margin{};
    margin[AcrossAxis(side)] = CLEAR_ACROSS_SHARE;
    margin[AlongAxis(side)] = CLEAR_ALONG_SHARE;
    margin *= std::min(picture.size.x, picture.size.y);
    return {picture.position + margin, picture.size - 2.0f * margin};
}

/// How far the rectangle must slide, along each axis, to lie within `screen`.
Vec2 FindSlideOnto(const Rect& rect, const Rect& screen) {
    Vec2 slide{};
    for (const int axis : {0, 1}) {
        if (rect.GetMin()[axis] < screen.GetMin()[axis]) {
            slide[axis] = screen.GetMin()[axis] - rect.GetMin()[axis];
        } else if (rect.GetMax()[axis] > screen.GetMax()[axis]) {
            slide[axis] = screen.GetMax()[axis] - rect.GetMax()[axis];
        }
        if (std::abs(slide[axis]) < LEAST_SLIDE) {
            slide[axis] = 0;
        }
    }
    return slide;
}

/// The stick that the thing belongs to, as its pad; null for anything else.
const Joystick* FindStickOf(const ObjectId* target) {
    return target ? target->GetComponentInParent<Joystick>() : nullptr;
}

/// Loot drifting past the raft may float under a floor, which hides it: the hand there would point at the
/// planks.
bool IsUnderTheDeck(Vec3 at) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const BoardCell* cell =
        raft ? raft->GetBoard().GetBoardCell(ConstructionModelExtension::WorldToBoard(at), true) : nullptr;
    return cell && cell->HasBase();
}

/// Loot is hooked by a tap only in plain play: while a piece is placed or the store is open, a tap on the sea
/// places, chooses or does nothing.
bool IsLootOutOfPlay(const SceneNode& thing) {
    const auto* mode = Context::GetProjectContainer().TryResolve<CurrentGameMode>();
    return thing.GetComponent<FloatingLootBeh>() && mode && mode->GetGameMode() != GameMode::MainGamePlay;
}

} // namespace

// The hand

void TutorialAnimatedPointer::Show(RotationType rotationType, Vec2 shift, bool strokes) {
    Turn(rotationType, shift, strokes);
    if (strokes) {
        StopTweens();
        AnimateStroke();
    } else {
        AnimateAppear();
    }
}

void TutorialAnimatedPointer::TurnTo(RotationType rotationType, Vec2 shift, bool strokes) {
    // A fade that is under way goes on: only the way there starts afresh. A stroke fades with its sequence,
    // and starts afresh whole.
    Tweens::Kill(GetNode());
    Turn(rotationType, shift, strokes);
    GetNode().SetLocalPosition(_initialPosition);
    _isStroking ? AnimateStroke() : AnimateIdle();
}

Vec2 TutorialAnimatedPointer::FindStroke(RotationType rotationType) {
    const bool pointsAcross = rotationType == RotationType::Left || rotationType == RotationType::Right;
    return (pointsAcross ? Vec2(0, 1) : Vec2(1, 0)) * STROKE_DISTANCE;
}

void TutorialAnimatedPointer::Turn(RotationType rotationType, Vec2 shift, bool strokes) {
    GetNode().SetLocalEuler({0, 0, GetTurn(rotationType)});
    _direction = GetNode().GetLocalRotation() * axis::UP;
    _initialPosition = -_direction * REST_DISTANCE + Vec3(shift, 0);
    _stroke = Vec3(FindStroke(rotationType), 0);
    _isStroking = strokes;
}

void TutorialAnimatedPointer::StandBackBy(float distance, Vec2 screenNudge) {
    SceneNode& drawn = image->GetNode();
    if (!_authoredImagePlace) {
        _authoredImagePlace = drawn.GetLocalPosition();
    }
    // The hand's own space turns with it, so that its up is the way it points.
    const Vec3 place = *_authoredImagePlace - axis::UP * distance;
    drawn.SetLocalPosition(place);
    if (screenNudge == Vec2()) {
        return;
    }
    const RectTransform& hand = RectTransform::Of(GetNode());
    const Vec2 middle = image->GetRectTransform().GetScreenRect().GetCenter();
    const std::optional<Vec2> from = hand.ScreenToLocal(middle);
    const std::optional<Vec2> to = hand.ScreenToLocal(middle + screenNudge);
    if (from && to) {
        drawn.SetLocalPosition(place + Vec3(*to - *from, 0));
    }
}

Rect TutorialAnimatedPointer::FindRestOnScreen(RotationType rotationType, Vec2 shift, float distance) {
    SceneNode& drawn = image->GetNode();
    const Vec3 place = GetNode().GetLocalPosition();
    const Quat turn = GetNode().GetLocalRotation();
    const Vec3 imagePlace = drawn.GetLocalPosition();
    GetNode().SetLocalEuler({0, 0, GetTurn(rotationType)});
    const Vec3 direction = GetNode().GetLocalRotation() * axis::UP;
    GetNode().SetLocalPosition(-direction * REST_DISTANCE + Vec3(shift, 0));
    StandBackBy(distance);
    const Rect rest = image->GetRectTransform().GetScreenRect();
    GetNode().SetLocalPosition(place);
    GetNode().SetLocalRotation(turn);
    drawn.SetLocalPosition(imagePlace);
    return rest;
}

void TutorialAnimatedPointer::AnimateAppear() {
    StopTweens();
    image->SetColor(UNSEEN);
    GetNode().SetLocalPosition(BackFromRest(APPEAR_DISTANCE));
    Tweens::Tint(*image, Color::White(), FADE_SECONDS);
    Tweens::LocalMove(GetNode(), _initialPosition, APPEAR_SECONDS)
        .OnComplete({this, &TutorialAnimatedPointer::AnimateIdle});
}

void TutorialAnimatedPointer::AnimateIdle() {
    _isBeckoning = true;
    Tweens::LocalMove(GetNode(), BackFromRest(BECKON_DISTANCE), IDLE_SECONDS)
        .SetEase(Ease::InOutQuad)
        .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

void TutorialAnimatedPointer::AnimateStroke() {
    _isStroking = true;
    SceneNode& node = GetNode();
    Tweens::MakeSequence(node)
        .AppendCallback({this,
                         [this] {
                             GetNode().SetLocalPosition(_initialPosition);
                             image->SetColor(UNSEEN);
                         }})
        .Append(Tweens::Tint(*image, Color::White(), FADE_SECONDS))
        .AppendInterval(PRESS_SECONDS)
        .Append(Tweens::LocalMove(node, _initialPosition + _stroke, STROKE_SECONDS).SetEase(Ease::InOutQuad))
        .AppendInterval(LIFT_SECONDS)
        .Append(Tweens::Tint(*image, UNSEEN, FADE_SECONDS))
        .SetLoops(LOOP_FOREVER);
}

void TutorialAnimatedPointer::AnimateDisappear(const Callback<>& completeCallback) {
    StopTweens();
    Tweens::Tint(*image, UNSEEN, FADE_SECONDS);
    Tweens::LocalMove(GetNode(), BackFromRest(DISAPPEAR_DISTANCE), FADE_SECONDS).OnComplete(completeCallback);
}

void TutorialAnimatedPointer::StopTweens() {
    _isBeckoning = false;
    _isStroking = false;
    Tweens::Kill(*image);
    Tweens::Kill(GetNode());
}

// The button

void TutorialObjectButton::Activate(ObjectId* object) {
    _currentObjectId = object;
    _isGivenThing = object != nullptr;
    _currentObjectButton = object ? object->GetComponentInChildren<Button>() : nullptr;
    if (!GetNode().IsActiveSelf()) {
        GetNode().SetActive(true);
        // A finger held since it last showed, at another thing perhaps, does not tap this one.
        EventSystem::CancelPressesWithin(GetNode());
    }
}

void TutorialObjectButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (_currentObjectButton) {
        _currentObjectButton->OnPointerDown(event);
    } else if (!IsTargetDragged()) {
        MessageHub::Publish<PointerDown>(this, {DEFAULT_FINGER_INDEX, GetScreenPosition()});
    }
}

void TutorialObjectButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (_currentObjectButton) {
        _currentObjectButton->OnPointerUp(event);
    } else if (!IsTargetDragged()) {
        MessageHub::Publish<PointerUp>(this, {DEFAULT_FINGER_INDEX, GetScreenPosition()});
    }
}

bool TutorialObjectButton::IsTargetInReach() const {
    const auto* lesson = GetComponentInParent<Canvas>();
    const SceneNode* hit = lesson ? FindHitBelow(lesson->GetNode(), GetScreenPosition()) : nullptr;
    if (!_currentObjectId) {
        return !_isGivenThing && !IsInAWindow(hit);
    }
    if (IsTargetDragged()) {
        return IsStickInReach(hit);
    }
    return _currentObjectId->GetComponent<RectTransform>() ? IsControlInReach(hit)
                                                           : IsWorldObjectInReach(hit);
}

bool TutorialObjectButton::IsTargetDragged() const {
    return FindStickOf(_currentObjectId.Get()) != nullptr;
}

bool TutorialObjectButton::IsStickInReach(const SceneNode* hit) const {
    const Joystick& stick = *FindStickOf(_currentObjectId.Get());
    return !stick.IsHeld() && stick.IsActiveAndEnabled() && IsSeen(_currentObjectId->GetNode()) &&
           !IsInAWindow(hit);
}

bool TutorialObjectButton::IsControlInReach(const SceneNode* hit) const {
    const SceneNode& target = _currentObjectId->GetNode();
    const bool isHit = hit && (hit->IsWithin(target) ||
                               (_currentObjectButton && hit->IsWithin(_currentObjectButton->GetNode())));
    const bool isAnswering =
        _currentObjectButton ? _currentObjectButton->AcceptsInput() : target.IsActiveInHierarchy();
    return isHit && isAnswering && FindDrawnAlpha(target) >= LEAST_SEEN_ALPHA;
}

bool TutorialObjectButton::IsWorldObjectInReach(const SceneNode* hit) const {
    const Camera* camera = Camera::GetMain();
    if (hit || !camera || !_currentObjectId->GetNode().IsActiveInHierarchy()) {
        return false;
    }
    if (IsLootOutOfPlay(_currentObjectId->GetNode())) {
        return false;
    }
    const Vec3 at = _currentObjectId->GetNode().GetPosition();
    const Vec3 seen = camera->WorldToViewportPoint(at);
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && !IsUnderTheDeck(at);
}

void TutorialObjectButton::OnPointerClick(const PointerEvent& event) {
    // A tap that reaches nothing that the player sees and may use counts for nothing; nor does one on what
    // is dragged, and the hand goes on showing the drag.
    if (!IsTargetInReach() || IsTargetDragged()) {
        return;
    }
    Button::OnPointerClick(event);
    // Taken first: the callback may point at the next object at once.
    const Ref<ObjectId> object = std::exchange(_currentObjectId, nullptr);
    const Ref<Button> button = std::exchange(_currentObjectButton, nullptr);
    _clickCallback();
    if (button) {
        button->OnPointerClick(event);
    } else if (object) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(&object->GetNode());
    }
}

Vec2 TutorialObjectButton::GetScreenPosition() const {
    return GetRectTransform().GetScreenRect().GetCenter();
}

// Both together

void TutorialObjectPointer::Show(Vec2 position, Vec2 size, RotationType rotationType, ObjectId* objectId,
                                 Vec2 handShift) {
    SetIsActive(true);
    GetNode().SetLocalPosition(Vec3(position, 0));
    selfTransform->SetSize(size);
    objectButton->Activate(objectId);
    _targetSize = size;
    _handShift = handShift;
    _authoredSide = rotationType;
    _shownSide = rotationType;
    _isPointing = true;
    _isHandShown = true;
    _shownSlide = {};
    _drift = {};
    _lastDrawn.reset();
    _recentlyDrawn.clear();
    objectButton->GetRectTransform().Stretch();
    ShowHand(WeighSides().clearest);
}

void TutorialObjectPointer::FollowTarget() {
    objectButton->Follow();
    if (objectButton->GetNode().IsActiveSelf() && !HasRoomAtThing()) {
        objectButton->Deactivate();
    }
    const bool isInReach = objectButton->GetNode().IsActiveSelf();
    if (!isInReach) {
        TellLootItIsUnshown();
    }
    if (std::exchange(_isHandShown, isInReach) == isInReach) {
        return;
    }
    if (isInReach) {
        ShowHand(WeighSides().clearest);
    } else {
        animatedPointer->Hide({this, [] {}});
    }
}

void TutorialObjectPointer::TellLootItIsUnshown() const {
    const ObjectId* target = objectButton->GetTarget();
    if (auto* loot = target ? target->GetNode().GetComponent<FloatingLootBeh>() : nullptr) {
        loot->NoteUnshownByTheLesson();
    }
}

bool TutorialObjectPointer::HasRoomAtThing() {
    const ObjectId* target = objectButton->GetTarget();
    if (!target || target->GetComponent<RectTransform>()) {
        return true;
    }
    return IsThingClearOfControls() && WeighSides().clearest.rate < OVER_OTHERS;
}

bool TutorialObjectPointer::IsThingClearOfControls() const {
    const std::optional<Rect> drawn = IsThingInTheWorld() ? FindThingOnScreen() : std::nullopt;
    if (!drawn) {
        return false;
    }
    // Where a late tap finds it, and where it was when the player saw it.
    const Vec2 lateBy = _drift * static_cast<float>(LATE_TAP_SECONDS);
    const std::vector<Rect> others = FindOthers();
    const std::vector<Rect> overWorld = FindShownOverWorld();
    const auto isCovered = [&](const Rect& place) {
        return OverlapsAny(place, others) || std::ranges::any_of(overWorld, [&place](const Rect& round) {
                   return OverlapsRound(place, round);
               });
    };
    return std::ranges::none_of(std::array{*drawn, Rect{drawn->position + lateBy, drawn->size},
                                           Rect{drawn->position - lateBy, drawn->size}},
                                isCovered);
}

void TutorialObjectPointer::FollowDrift() {
    const std::optional<Rect> drawn = IsThingInTheWorld() ? FindThingOnScreen() : std::nullopt;
    const double now = Time::GetRealTime();
    if (drawn && _lastDrawn && now > _lastDrawnAt) {
        const Vec2 measured = (drawn->GetCenter() - *_lastDrawn) / static_cast<float>(now - _lastDrawnAt);
        // Faster than any drift is a jump, as loot set afloat again where it came into view: it drifts on
        // from there as before.
        const bool isJump = glm::length(measured) > Screen::GetSize().y * JUMP_SCREENS_PER_SECOND;
        _drift = isJump ? _drift : glm::mix(_drift, measured, DRIFT_SMOOTHING);
        if (isJump) {
            _recentlyDrawn.clear();
        }
    }
    _lastDrawn = drawn ? std::optional(drawn->GetCenter()) : std::nullopt;
    _lastDrawnAt = now;
    if (!drawn) {
        _recentlyDrawn.clear();
    } else {
        _recentlyDrawn.push_back({now, drawn->GetCenter()});
        while (_recentlyDrawn.front().time < now - LATE_TAP_SECONDS) {
            _recentlyDrawn.pop_front();
        }
    }
    StretchButtonOverDrift();
}

Vec2 TutorialObjectPointer::FindRecentSpan() const {
    Vec2 span{};
    for (const Sighting& sighting : _recentlyDrawn) {
        span = glm::max(span, glm::abs(sighting.at - _recentlyDrawn.back().at));
    }
    return span;
}

void TutorialObjectPointer::StretchButtonOverDrift() {
    const Rect patch = selfTransform->GetScreenRect();
    if (patch.size.x <= 0 || patch.size.y <= 0) {
        return;
    }
    // Both ways alike, so that the button's middle, where its taps are handed on, stays on the thing.
    Vec2 pixels = glm::max(glm::abs(_drift) * static_cast<float>(LATE_TAP_SECONDS), FindRecentSpan());
    pixels[AlongAxis(_shownSide)] += FindFingertipOverhang(patch);
    const Vec2 units = pixels * selfTransform->GetSize() / patch.size;
    objectButton->GetRectTransform().Stretch(Insets(-units.x, -units.y));
}

float TutorialObjectPointer::FindFingertipOverhang(const Rect& patch) {
    if (!_isHandShown || !IsThingInTheWorld()) {
        return 0;
    }
    // A thing drawn as large as its patch or larger holds the hand off beyond the patch's edge: the pad of
    // the finger that the player sees and taps, at the far end of the beckon, must still be on the button.
    const Rect farEnd = animatedPointer->FindRestOnScreen(_shownSide, FindShift(_shownSide),
                                                          FindStandBack(_shownSide) +
                                                              TutorialAnimatedPointer::BECKON_DISTANCE);
    const int along = AlongAxis(_shownSide);
    const float padDepth = FINGER_PAD_SHARE * std::min(farEnd.size.x, farEnd.size.y);
    // Pointing up or to the right, the hand lies below or left of its target.
    const bool isBefore = _shownSide == RotationType::Top || _shownSide == RotationType::Right;
    const float overhang = isBefore ? patch.GetMin()[along] - (farEnd.GetMax()[along] - padDepth)
                                    : (farEnd.GetMin()[along] + padDepth) - patch.GetMax()[along];
    return std::max(overhang, 0.0f);
}

void TutorialObjectPointer::ShowHand(const Place& place) {
    TakePlace(place);
    animatedPointer->Show(place.side, FindShift(place.side), objectButton->IsTargetDragged());
    PlaceHand();
}

void TutorialObjectPointer::TurnHand(const Place& place) {
    TakePlace(place);
    animatedPointer->TurnTo(place.side, FindShift(place.side), objectButton->IsTargetDragged());
    PlaceHand();
}

void TutorialObjectPointer::TakePlace(const Place& place) {
    _shownSide = place.side;
    _shownSlide = place.slide;
    _turnedAt = Time::GetRealTime();
    _shownRate.reset();
}

void TutorialObjectPointer::PlaceHand() {
    animatedPointer->StandBackBy(FindStandBack(_shownSide), _shownSlide);
}

Vec2 TutorialObjectPointer::FindShift(RotationType side) const {
    // The shift is authored for the authored side: on another it would carry the hand off its target.
    return side == _authoredSide ? _handShift : Vec2();
}

float TutorialObjectPointer::FindStandBack(RotationType side) const {
    const int along = AlongAxis(side);
    // A thing is seldom drawn around the middle of its button, and it is as large as it is drawn; a control
    // is its box with whatever of its pictures reaches beyond it. The hand at rest comes with the front of
    // its picture to that edge on its own side, and beckons back from there: its fingertip touches what it
    // points at and covers none of it.
    const std::optional<Rect> drawn =
        IsThingInTheWorld() ? FindThingOnScreen() : std::optional(FindControlDrawn());
    const Rect patch = selfTransform->GetScreenRect();
    if (!drawn || patch.size[along] <= 0) {
        return 0;
    }
    const Rect unmoved = animatedPointer->FindRestOnScreen(side, FindShift(side), 0);
    const float middle = patch.GetCenter()[along];
    // Pointing up or to the right, the hand lies below or left of its target.
    const bool isBefore = side == RotationType::Top || side == RotationType::Right;
    // What is dragged is shown by a finger laid on its middle, where a drag starts.
    const float fingerPad = FINGER_PAD_SHARE * std::min(unmoved.size.x, unmoved.size.y);
    const float edge =
        objectButton->IsTargetDragged()
            ? -fingerPad
            : std::max(isBefore ? middle - drawn->GetMin()[along] : drawn->GetMax()[along] - middle, 0.0f);
    const float front = isBefore ? middle - unmoved.GetMax()[along] : unmoved.GetMin()[along] - middle;
    return std::min((edge - front) * _targetSize[along] / patch.size[along], _targetSize[along]);
}

Rect TutorialObjectPointer::FindControlDrawn() const {
    const ObjectId* target = objectButton->GetTarget();
    Rect drawn = selfTransform->GetScreenRect();
    for (const Graphic* part :
         target ? target->GetNode().GetComponentsInChildren<Graphic>() : std::vector<Graphic*>()) {
        if (const Rect rect = part->GetRectTransform().GetScreenRect();
            IsSeen(part->GetNode()) && !rect.IsEmpty()) {
            drawn = Covering(drawn, rect);
        }
    }
    return drawn;
}

bool TutorialObjectPointer::IsThingInTheWorld() const {
    const ObjectId* target = objectButton->GetTarget();
    return target && !target->GetComponent<RectTransform>() && Camera::GetMain();
}

std::optional<Rect> TutorialObjectPointer::FindThingOnScreen() const {
    return FindShapeOnScreen(*Camera::GetMain(), objectButton->GetTarget()->GetNode());
}

Vec2 TutorialObjectPointer::FindDrawnTargetSize() const {
    if (!IsThingInTheWorld()) {
        return _targetSize;
    }
    // The button over a thing in the world is a broad patch to tap; the hand comes to the thing as drawn.
    const std::optional<Rect> drawn = FindThingOnScreen();
    const Vec2 patch = selfTransform->GetScreenRect().size;
    if (!drawn || patch.x <= 0 || patch.y <= 0) {
        return {};
    }
    return glm::min(drawn->size * (_targetSize / patch), _targetSize);
}

float TutorialObjectPointer::FindReach(int across) const {
    const Vec2 patch = selfTransform->GetScreenRect().size;
    const float pixelsPerUnit = _targetSize[across] > 0 ? patch[across] / _targetSize[across] : 0;
    return FindDrawnTargetSize()[across] * pixelsPerUnit / 2;
}

TutorialObjectPointer::Sides TutorialObjectPointer::WeighSides() {
    const Obstacles obstacles = FindObstacles();
    Sides weighed{.shown = FindPlace(_shownSide, obstacles)};
    weighed.clearest = weighed.shown;
    for (const RotationType side : ListSidesToTry(_authoredSide, _shownSide)) {
        if (weighed.clearest.rate == 0) {
            break;
        }
        if (const Place place = FindPlace(side, obstacles); place.rate < weighed.clearest.rate) {
            weighed.clearest = place;
        }
    }
    return weighed;
}

TutorialObjectPointer::Obstacles TutorialObjectPointer::FindObstacles() const {
    const Camera* camera = Camera::GetMain();
    Obstacles obstacles{.hero = camera ? FindHeroOnScreen(*camera) : std::nullopt,
                        .others = FindOthers(),
                        .lines = FindLines()};
    std::ranges::copy(FindShownStayOff(), std::back_inserter(obstacles.others));
    obstacles.piece = FindPieceOfWidgetOnScreen();
    return obstacles;
}

std::optional<Rect> TutorialObjectPointer::FindPieceOfWidgetOnScreen() const {
    const ObjectId* target = objectButton->GetTarget();
    const auto* widget = target ? target->GetComponentInParent<WinConstruction>() : nullptr;
    const Camera* camera = Camera::GetMain();
    return widget && camera ? widget->FindTargetOnScreen(*camera) : std::nullopt;
}

std::vector<Rect> TutorialObjectPointer::FindShownStayOff() const {
    std::vector<Rect> shown = FindShownOverWorld();
    for (const Ref<RectTransform>& box : stayOff) {
        if (box && IsSeen(box->GetNode())) {
            shown.push_back(box->GetScreenRect());
        }
    }
    return shown;
}

std::vector<Rect> TutorialObjectPointer::FindShownOverWorld() const {
    const ObjectId* target = objectButton->GetTarget();
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& box : drawnOverWorld) {
        // The stick's pad is kept off unless it is what the hand shows.
        if (box && IsSeen(box->GetNode()) && !(target && AreRelated(box->GetNode(), target->GetNode()))) {
            shown.push_back(box->GetScreenRect());
        }
    }
    return shown;
}

TutorialObjectPointer::Place TutorialObjectPointer::FindPlace(RotationType side, const Obstacles& obstacles) {
    const Rect rest = animatedPointer->FindRestOnScreen(side, FindShift(side), FindStandBack(side));
    const Rect span = FindBeckonSpan(side, rest);
    // Among equals the shown hand keeps its slide, so that it does not hop from one end of a gap to the
    // other.
    const Vec2 kept = side == _shownSide ? _shownSlide : Vec2();
    Place best{.side = side, .rate = std::numeric_limits<int>::max()};
    for (const Vec2 slide : ListSlides(side, rest, span, obstacles)) {
        const int rate = RatePlace(side, slide, rest, span, obstacles);
        const bool isNearer = glm::length(slide - kept) < glm::length(best.slide - kept);
        if (rate < best.rate || (rate == best.rate && isNearer)) {
            best = {.side = side, .slide = slide, .rate = rate};
        }
    }
    return best;
}

std::vector<Vec2> TutorialObjectPointer::ListSlides(RotationType side, const Rect& rest, const Rect& span,
                                                    const Obstacles& obstacles) const {
    std::vector<Vec2> slides;
    // The hand beckons back from its rest, and is pressed far enough to clear an obstacle there too.
    for (const Vec2 press : ListPressesOnto(side, Covering(rest, span), obstacles)) {
        for (const Vec2 across : ListSlidesAcross(side, rest.Moved(press), span.Moved(press), obstacles)) {
            slides.push_back(press + across);
        }
    }
    return slides;
}

std::vector<Vec2> TutorialObjectPointer::ListSlidesAcross(RotationType side, const Rect& rest,
                                                          const Rect& span,
                                                          const Obstacles& obstacles) const {
    const int across = AcrossAxis(side);
    const int along = AlongAxis(side);
    std::vector<float> wanted{0};
    const auto clearOf = [&](const Rect& obstacle) {
        const bool isBeside = obstacle.GetMin()[along] < rest.GetMax()[along] &&
                              obstacle.GetMax()[along] > rest.GetMin()[along];
        if (isBeside) {
            wanted.push_back(obstacle.GetMin()[across] - rest.GetMax()[across]);
            wanted.push_back(obstacle.GetMax()[across] - rest.GetMin()[across]);
        }
    };
    std::ranges::for_each(obstacles.others, clearOf);
    std::ranges::for_each(obstacles.lines, clearOf);
    for (const std::optional<Rect>& thing : {obstacles.hero, obstacles.piece}) {
        if (thing) {
            clearOf(*thing);
        }
    }
    // Slid onto the screen, the hand keeps its fingertip as near the target as the edge lets it, however
    // far that is; to clear an obstacle it slides no further than its fingertip stays on the target.
    const float reach = FindReach(across);
    std::vector<Vec2> slides;
    for (const float each : wanted) {
        Vec2 slide{};
        slide[across] = each;
        slide[across] += FindSlideOnto(span.Moved(slide), GetScreenRect())[across];
        if (slides.empty() || std::abs(slide[across]) <= reach) {
            slides.push_back(slide);
        }
    }
    return slides;
}

std::vector<Vec2> TutorialObjectPointer::ListPressesOnto(RotationType side, const Rect& rest,
                                                         const Obstacles& obstacles) const {
    const int along = AlongAxis(side);
    const float way = side == RotationType::Top || side == RotationType::Right ? 1.0f : -1.0f;
    // The fingertip comes no further than the target's middle.
    const float deepest = FindReach(along);
    std::vector<Vec2> presses{Vec2()};
    for (const Rect& obstacle : obstacles.others) {
        const float press = way > 0 ? obstacle.GetMax()[along] - rest.GetMin()[along]
                                    : rest.GetMax()[along] - obstacle.GetMin()[along];
        if (rest.Overlaps(obstacle) && press > 0 && press <= deepest) {
            Vec2 slide{};
            slide[along] = way * press;
            presses.push_back(slide);
        }
    }
    return presses;
}

Rect TutorialObjectPointer::FindBeckonSpan(RotationType side, const Rect& rest) {
    const Rect patch = selfTransform->GetScreenRect();
    const Vec2 pixelsPerUnit = patch.size / glm::max(_targetSize, Vec2(1));
    const Rect beckoning =
        objectButton->IsTargetDragged()
            ? rest.Moved(TutorialAnimatedPointer::FindStroke(side) * pixelsPerUnit)
            : animatedPointer->FindRestOnScreen(
                  side, FindShift(side), FindStandBack(side) + TutorialAnimatedPointer::BECKON_DISTANCE);
    const Rect atRest = FindInk(side, rest);
    const Rect atFarEnd = FindInk(side, beckoning);
    return Rect::FromCorners(glm::min(atRest.GetMin(), atFarEnd.GetMin()),
                             glm::max(atRest.GetMax(), atFarEnd.GetMax()));
}

int TutorialObjectPointer::RatePlace(RotationType side, Vec2 slide, const Rect& rest, const Rect& span,
                                     const Obstacles& obstacles) const {
    // Only the slide along the target's edge is taken: one along the way the hand points would push it onto
    // its target, so what is left beyond the screen's edge is cut off.
    const Vec2 cut = FindSlideOnto(span.Moved(slide), GetScreenRect());
    const float inkDepth = FindInk(side, rest).size[AlongAxis(side)];
    // Where it lies as it beckons, from its rest to the far end of its beckon.
    const Rect lying = Covering(rest, span).Moved(slide);
    int rate = 0;
    if (slide[AlongAxis(side)] != 0) {
        rate |= ONTO_TARGET;
    } else if (slide != Vec2()) {
        rate |= SLID;
    }
    if (cut != Vec2()) {
        rate |= glm::length(cut) > inkDepth / 2 ? HIDDEN : CUT;
    }
    if (OverlapsAny(lying, obstacles.others)) {
        rate |= OVER_OTHERS;
    }
    if (obstacles.hero && lying.Overlaps(*obstacles.hero)) {
        rate |= OVER_HERO;
    }
    if (obstacles.piece && lying.Overlaps(*obstacles.piece)) {
        rate |= OVER_PIECE;
    }
    // The authored side may lie on the lines: the lesson's author placed it.
    if (side != _authoredSide && OverlapsAny(lying, obstacles.lines)) {
        rate |= OVER_LINES;
    }
    return rate;
}

std::vector<Rect> TutorialObjectPointer::FindLines() const {
    std::vector<Rect> lines;
    for (const Ref<SceneNode>& holder : stayOffLinesOf) {
        for (int index = 0; holder && index < holder->GetChildCount(); ++index) {
            // A line's own box may be a bare anchor: its parts are what shows.
            const SceneNode& line = holder->GetChild(index);
            for (const RectTransform* part : line.GetComponentsInChildren<RectTransform>()) {
                if (part->GetNode().IsActiveInHierarchy()) {
                    lines.push_back(part->GetScreenRect());
                }
            }
        }
    }
    return lines;
}

std::vector<Rect> TutorialObjectPointer::FindOthers() const {
    const ObjectId* target = objectButton->GetTarget();
    // A mark that stands in the world, as the hammer over a bitten piece, lies under the HUD as the world
    // does.
    const auto* canvas = target ? target->GetComponentInParent<Canvas>() : nullptr;
    const bool isInTheWorld =
        target && (!target->GetComponent<RectTransform>() || (canvas && !canvas->IsOnScreen()));
    const bool isTargetKeptOff = target && (isInTheWorld || IsWithinAny(target->GetNode(), keepOffOf));
    if (!isTargetKeptOff) {
        return {};
    }
    const Rect screen{{}, Screen::GetSize()};
    const auto isOther = [&](const SceneNode& node) {
        const bool isGivingWay = std::ranges::any_of(givingWay, [&node](const Ref<CanvasGroup>& readout) {
            return readout && node.IsWithin(readout->GetNode());
        });
        // The lines are weighed on their own.
        return IsSeen(node) && !AreRelated(node, target->GetNode()) && !isGivingWay &&
               !IsWithinAny(node, stayOffLinesOf);
    };
    std::vector<Rect> others;
    const auto keepOff = [&](const SceneNode& node) {
        const auto* box = node.GetComponent<RectTransform>();
        const Rect rect = box ? box->GetScreenRect().Intersection(screen) : Rect{};
        if (!rect.IsEmpty() &&
            rect.size.x * rect.size.y <= LARGEST_CONTROL_SHARE * screen.size.x * screen.size.y &&
            isOther(node)) {
            others.push_back(rect);
        }
    };
    const auto keepOffBacking = [&](const SceneNode& control) {
        const SceneNode* place = control.GetParent();
        for (int index = 0; place && index < place->GetChildCount(); ++index) {
            const SceneNode& beside = place->GetChild(index);
            if (&beside != &control && beside.GetComponent<Graphic>()) {
                keepOff(beside);
            }
        }
    };
    for (const Ref<SceneNode>& holder : keepOffOf) {
        if (!holder || !holder->IsActiveInHierarchy()) {
            continue;
        }
        for (const Selectable* control : holder->GetComponentsInChildren<Selectable>()) {
            if (IsSeen(control->GetNode())) {
                keepOff(control->GetNode());
                continue;
            }
            // A control whose face is faded may still show its icon and caption, or stand over a backing
            // that shows where a tap presses it, as a tab not chosen shows its wood face.
            for (const Graphic* part : control->GetNode().GetComponentsInChildren<Graphic>()) {
                keepOff(part->GetNode());
            }
            keepOffBacking(control->GetNode());
        }
        for (const Text* text : holder->GetComponentsInChildren<Text>()) {
            if (!text->GetPlainText().empty()) {
                keepOff(text->GetNode());
            }
        }
    }
    return others;
}

void TutorialObjectPointer::MakeWay() {
    const bool isHandThere = IsActive() && _isPointing && _isHandShown;
    const Rect hand = isHandThere ? animatedPointer->image->GetRectTransform().GetScreenRect() : Rect{};
    _readoutsAway.resize(givingWay.size());
    for (std::size_t index = 0; index < givingWay.size(); ++index) {
        CanvasGroup* readout = givingWay[index].Get();
        const bool isCovered =
            readout && isHandThere && OverlapsAny(hand, FindShownParts(readout->GetNode()));
        if (!readout || _readoutsAway[index] == isCovered) {
            continue;
        }
        _readoutsAway[index] = isCovered;
        Tweens::Kill(*readout);
        Tweens::To(
            *readout, [](const CanvasGroup& group) { return group.alpha; },
            [](CanvasGroup& group, float alpha) { group.alpha = alpha; }, isCovered ? 0.0f : 1.0f,
            FADE_SECONDS);
    }
}

void TutorialObjectPointer::Settle() {
    MakeWay();
    if (!IsActive() || !_isPointing) {
        return;
    }
    FollowDrift();
    FollowTarget();
    if (!_isHandShown) {
        return;
    }
    const Sides weighed = WeighSides();
    if (weighed.clearest.side != _shownSide && IsDueToTurn(weighed.shown.rate)) {
        TurnHand(weighed.clearest);
        return;
    }
    _shownRate = weighed.shown.rate;
    _shownSlide = weighed.shown.slide;
    PlaceHand();
}

bool TutorialObjectPointer::IsDueToTurn(int shownRate) const {
    const double rested = Time::GetRealTime() - _turnedAt;
    // Unseen, cut or over a control, the hand turns at once from what comes its way, and to a clearer side
    // once it has rested a while; from the hero and the lesser things only once it has rested longer.
    if ((shownRate & (HIDDEN | OVER_OTHERS | CUT)) == 0) {
        return rested >= LEAST_REST_FROM_HERO_SECONDS;
    }
    const bool isNewlyInTheWay = _shownRate && shownRate > *_shownRate;
    return isNewlyInTheWay || rested >= LEAST_REST_SECONDS;
}

void TutorialObjectPointer::Hide() {
    _isPointing = false;
    MakeWay();
    objectButton->Deactivate();
    animatedPointer->Hide({this, [this] { Deactivate(); }});
}

} // namespace tide
