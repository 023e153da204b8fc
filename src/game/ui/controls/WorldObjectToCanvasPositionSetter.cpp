#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenRect.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/ui/controls/HeroOnScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace tide {

namespace {

/// The rectangle in the space of another node, which is neither turned nor mirrored.
Rect RectIn(const RectTransform& rect, const SceneNode& space) {
    const Rect own = rect.GetRect();
    const auto toSpace = [&](Vec2 corner) {
        return Vec2(space.InverseTransformPoint(rect.GetNode().TransformPoint({corner, 0})));
    };
    return Rect::FromCorners(toSpace(own.GetMin()), toSpace(own.GetMax()));
}

/// What the node's shown graphics cover in the space of another node; empty if nothing is shown.
Rect ShownRectIn(const RectTransform& holder, const SceneNode& space) {
    std::optional<Rect> shown;
    for (const Graphic* graphic : holder.GetNode().GetComponentsInChildren<Graphic>()) {
        const Rect rect = RectIn(*graphic->GetNode().GetComponent<RectTransform>(), space);
        shown = shown ? Rect::FromCorners(glm::min(shown->GetMin(), rect.GetMin()),
                                          glm::max(shown->GetMax(), rect.GetMax()))
                      : rect;
    }
    return shown.value_or(Rect{});
}

/// Below this, a text is too faint to be read, as one that fades with its group.
constexpr float LEAST_READ_ALPHA = 0.05f;

/// A picture that covers more of the screen than this is a backdrop, not one to be looked at.
constexpr float LARGEST_PICTURE_SHARE = 0.25f;

/// Whether the graphic may be an icon or a like picture: a sprite drawn whole, neither a stretched frame nor
/// a gauge. Its size decides the rest.
bool MayBePicture(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Sprite* sprite = image ? image->GetShownSprite() : nullptr;
    return sprite && !sprite->HasBorder() && image->fill == ImageFill::None;
}

/// Canvas units between `foot` and the thing that it stands over.
constexpr float CLEARANCE = 16;
/// World units within which a thing stands where it stood.
constexpr float SAME_PLACE = 0.01f;
/// Seconds that a part held still after a tap waits, once no finger is down, for a second tap of the same
/// finger before it gives way again.
constexpr double HOLD_STILL_SECONDS = 1.2;
/// Canvas units by which the hero's figure of the moment widens and narrows as he breathes and looks about.
constexpr float STIR = 24;
/// Canvas units by which his body of the moment rises and widens as he breathes.
constexpr float BREATH = 8;
/// A control that covers more of the screen than this is a backdrop, which nothing could keep off.
constexpr float LARGEST_CONTROL_SHARE = 0.25f;
/// Of the way that a node may go to keep off the controls, each way from where it stands.
constexpr int REACH_STEPS = 24;

bool OverlapsAny(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&rect](const Rect& other) { return rect.Overlaps(other); });
}

/// Whether `now` lies on each of `lainOn` only where `then` did: one set before the other, as a ceiling of
/// each entry that it lies on.
bool LiesOnNoMore(const std::vector<bool>& now, const std::vector<bool>& then) {
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (now[index] && (index >= then.size() || !then[index])) {
            return false;
        }
    }
    return true;
}

bool SharesColumns(const Rect& one, const Rect& other) {
    return one.GetMin().x < other.GetMax().x && other.GetMin().x < one.GetMax().x;
}

/// Active, on a canvas that is switched on.
bool IsShown(const RectTransform& rect) {
    const auto* canvas = rect.GetComponentInParent<Canvas>();
    return rect.GetNode().IsActiveInHierarchy() && canvas && canvas->IsEnabled();
}

/// Shown, and not faded out whole, as the banners held unseen under a popup.
bool IsSeen(const RectTransform& rect) {
    for (const SceneNode* at = &rect.GetNode(); at; at = at->GetParent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha <= 0) {
            return false;
        }
    }
    return IsShown(rect);
}

/// Where on the edge of `body` a tail toward `tip`, which lies outside it, stands: on the side that faces the
/// tip, as near to it as `inset` from the corners allows.
Vec2 FindTailBase(const Rect& body, Vec2 tip, float inset) {
    const Vec2 middle = body.GetCenter();
    const Vec2 along =
        glm::clamp(tip, glm::min(body.GetMin() + inset, middle), glm::max(body.GetMax() - inset, middle));
    const Vec2 beyond = glm::max(body.GetMin() - tip, tip - body.GetMax());
    if (beyond.y >= beyond.x) {
        return {along.x, tip.y < middle.y ? body.GetMin().y : body.GetMax().y};
    }
    return {tip.x < middle.x ? body.GetMin().x : body.GetMax().x, along.y};
}

} // namespace

void WorldObjectToCanvasPositionSetter::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void WorldObjectToCanvasPositionSetter::SetTarget(SceneNode* target, ProcessFlag flags, Vec3 offset) {
    // Set on a thing where the last one stood, as a piece shown anew once repaired, it keeps its side.
    if (!target || !_target || glm::distance(target->GetPosition(), _target->GetPosition()) > SAME_PLACE) {
        _footSide = FootSide::None;
    }
    _target = target;
    _offset = offset;
    _held.reset();
    _heldStill.reset();
    _pressed = nullptr;
    _sideBesideHero = 0;
    _footWayOffRoom.reset();
    _footWayOffFigure.reset();
    _heroRoom.Reset();
    _bodyRoom.Reset();
    _updater->Start({this, &WorldObjectToCanvasPositionSetter::MarkDue}, flags);
    Engine::RemoveFromPhase(FramePhase::Placement, {this, &WorldObjectToCanvasPositionSetter::PlaceIfDue});
    Engine::AddToPhase(FramePhase::Placement, {this, &WorldObjectToCanvasPositionSetter::PlaceIfDue});
    Follow();
    MarkDue();
}

void WorldObjectToCanvasPositionSetter::HoldStill(RectTransform& part) {
    const Camera* camera = Camera::GetMain();
    if (!camera || !_target) {
        return;
    }
    const float depth = camera->WorldToScreenPoint(_target->GetPosition() + _offset).z;
    _heldStill = HeldStill{
        part, camera->ScreenToWorldPoint({part.GetScreenRect().GetCenter(), depth}), {}, Time::GetRealTime()};
    MarkDue();
}

void WorldObjectToCanvasPositionSetter::Refresh() {
    if (_target && IsActiveAndEnabled()) {
        Follow();
        MarkDue();
    }
}

std::optional<Vec2> WorldObjectToCanvasPositionSetter::FindTargetOnScreen() const {
    const Camera* camera = Camera::GetMain();
    if (!camera || !_target || !IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return Vec2(camera->WorldToScreenPoint(_target->GetPosition() + _offset));
}

std::optional<Rect> WorldObjectToCanvasPositionSetter::FindFootOnScreen() const {
    if (!_target || !IsActiveAndEnabled() || !foot || !IsShown(*foot)) {
        return std::nullopt;
    }
    return foot->GetScreenRect();
}

std::optional<Rect> WorldObjectToCanvasPositionSetter::FindBodyOnScreen() const {
    if (!_target || !IsActiveAndEnabled() || !body || !IsShown(*body)) {
        return std::nullopt;
    }
    return body->GetScreenRect();
}

std::optional<Rect> WorldObjectToCanvasPositionSetter::FindTargetDrawnOnScreen() const {
    const Camera* camera = Camera::GetMain();
    if (!camera || !_target || !IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // The parent's space is the screen's, shared from its middle, when the canvas is as large as the screen.
    const Vec2 screen = Screen::GetSize();
    const std::optional<Rect> drawn = FindTargetRect(*camera, screen);
    return drawn ? std::optional(Rect{drawn->position + screen * 0.5f, drawn->size}) : std::nullopt;
}

void WorldObjectToCanvasPositionSetter::OnDisable() {
    _updater->Stop();
    Engine::RemoveFromPhase(FramePhase::Placement, {this, &WorldObjectToCanvasPositionSetter::PlaceIfDue});
    _held.reset();
    _heldStill.reset();
    _pressed = nullptr;
    _heroRoom.Reset();
    _bodyRoom.Reset();
}

void WorldObjectToCanvasPositionSetter::MarkDue() {
    _dueFrame = Time::GetFrameCount();
}

void WorldObjectToCanvasPositionSetter::PlaceIfDue() {
    if (_dueFrame == Time::GetFrameCount()) {
        // What it gives way to settles first, as a warning whose words came up in this frame: given way to
        // as it stood before its layout, it would be given way to again in the next frame.
        Layout::Flush();
        Follow();
    }
}

void WorldObjectToCanvasPositionSetter::Follow() {
    const Camera* camera = Camera::GetMain();
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!camera || !canvas || !_target) {
        return;
    }
    const Vec2 share = Vec2(camera->WorldToScreenPoint(_target->GetPosition() + _offset)) / Screen::GetSize();
    if (KeepsOffHero()) {
        _heroFollowed = {FindHeroOnScreen(*camera), Time::GetFrameCount()};
    }
    const Vec2 canvasSize = canvas->GetRectTransform().GetSize();
    const Vec2 shift = screenShift * (canvasSize.y / Canvas::REFERENCE_SIZE.y);
    Vec2 place = (share - 0.5f) * canvasSize + shift;
    if (margin) {
        const Vec2 reach = glm::max(canvasSize / 2.0f - *margin, Vec2(0));
        place = glm::clamp(place, -reach, reach);
    }
    HoldPressedPartStill();
    RestTail();
    RestBody();
    _place = place;
    const std::optional<Rect> room = holdsPlace ? _heroRoom.Find(*camera) : std::nullopt;
    // Held where it may lie over the tool in his hand, it gives way only to his body as it is drawn, which
    // seldom reaches it: the room that his stir grows round him would carry it off as a spear swings.
    const bool isHeld =
        TryToHoldPlace(place, _held && mayLieOverTool ? FindHeroBodyOnScreen(*camera) : room, canvasSize);
    if (!isHeld) {
        GetNode().SetLocalPosition({place, 0});
        if (!KeepHeldPartStill(*camera, canvasSize)) {
            GiveWay(place, room, *camera, canvasSize);
        }
    }
    AimTail(_place, *camera, canvasSize);
}

void WorldObjectToCanvasPositionSetter::GiveWay(Vec2 place, const std::optional<Rect>& room,
                                                const Camera& camera, Vec2 canvasSize) {
    StandBodyOverThing(camera, canvasSize);
    KeepBelowCeilings();
    KeepFootClear(camera, canvasSize);
    KeepFootBesideHero(camera, canvasSize);
    KeepAboveHero(camera, canvasSize);
    KeepBesideCeilings(canvasSize);
    KeepBelowCeilingsOverTool();
    KeepBodyBesideHero(camera, canvasSize);
    KeepOffControls(camera, canvasSize);
    if (holdsPlace) {
        HoldPlace(place, room, mayLieOverTool ? _bodyRoom.Find(camera) : std::nullopt, canvasSize);
    }
}

void WorldObjectToCanvasPositionSetter::HoldPressedPartStill() {
    const Selectable* pressed = nullptr;
    for (const Selectable* button : GetNode().GetComponentsInChildren<Selectable>()) {
        if (button->IsPressed()) {
            pressed = button;
            break;
        }
    }
    // Held once as the press begins, where the finger found it: the hold then lets go as a tap's does.
    if (pressed && pressed != _pressed.Get()) {
        HoldStill(RectTransform::Of(pressed->GetNode()));
    }
    _pressed = const_cast<Selectable*>(pressed);
}

bool WorldObjectToCanvasPositionSetter::KeepHeldPartStill(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    RectTransform* part = _heldStill ? _heldStill->part.Get() : nullptr;
    if (!part || !space || !IsShown(*part)) {
        _heldStill.reset();
        return false;
    }
    const Vec3 thingAt = _target->GetPosition();
    if (!_heldStill->thingAt) {
        _heldStill->thingAt = thingAt;
    } else if (glm::distance(thingAt, *_heldStill->thingAt) > SAME_PLACE) {
        _heldStill.reset();
        return false;
    }
    // A moment after the last finger has lifted, it gives way again, as the buttons step off a long piece
    // that their turn laid under them; a finger that comes again meanwhile finds it where it tapped.
    if (!Input::GetTouches().empty() || Input::IsMouseHeld()) {
        _heldStill->liftedAt = Time::GetRealTime();
    } else if (Time::GetRealTime() - _heldStill->liftedAt > HOLD_STILL_SECONDS) {
        _heldStill.reset();
        return false;
    }
    const Vec2 spot =
        (Vec2(camera.WorldToScreenPoint(_heldStill->spot)) / Screen::GetSize() - 0.5f) * canvasSize;
    Vec2 shift = spot - RectIn(*part, *space).GetCenter();
    // Only the canvas's edges move it on, as a row that grew toward one.
    const Rect whole = ShownRectIn(RectTransform::Of(GetNode()), *space);
    const Rect moved{whole.position + shift, whole.size};
    shift += glm::max(-canvasSize / 2.0f - moved.GetMin(), Vec2(0)) +
             glm::min(canvasSize / 2.0f - moved.GetMax(), Vec2(0));
    GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(shift, 0));
    return true;
}

void WorldObjectToCanvasPositionSetter::HoldPlace(Vec2 place, const std::optional<Rect>& room,
                                                  const std::optional<Rect>& bodyRoom, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (!space) {
        return;
    }
    const bool hasBody = body && body->GetNode().IsActiveInHierarchy();
    const auto toSpace = [&](Vec2 pixel) { return (pixel / Screen::GetSize() - 0.5f) * canvasSize; };
    // One that may lie over the tool in his hand keeps off his body alone once it is shown, wherever it first
    // gave way: the tool swings on under it, as a spear held high, and it waits for its tap where it is.
    const std::optional<Rect>& hero = mayLieOverTool ? bodyRoom : room;
    // Where the hero stood then is kept clear of only if the foot was clear of him.
    const bool hasFoot = foot && IsShown(*foot) && hero;
    _held = HeldPlace{
        .shift = Vec2(GetNode().GetLocalPosition()) - place,
        .bodyPosition = hasBody ? body->GetAnchoredPosition() : Vec2{},
        .body = hasBody ? RectIn(*body, *space) : Rect{},
        .foot = hasFoot ? ShownRectIn(*foot, *space) : Rect{},
        .hero = hasFoot ? std::optional(Rect::FromCorners(toSpace(hero->GetMin()), toSpace(hero->GetMax())))
                        : std::nullopt,
        .ceilingsLainOn = hasBody ? FindCeilingsLainOn(RectIn(*body, *space), *space) : std::vector<bool>{},
    };
}

bool WorldObjectToCanvasPositionSetter::TryToHoldPlace(Vec2 place, const std::optional<Rect>& hero,
                                                       Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (!_held || !space) {
        return false;
    }
    GetNode().SetLocalPosition({place + _held->shift, 0});
    const bool hasBody = body && body->GetNode().IsActiveInHierarchy();
    if (hasBody && AreBodyAndFootApart()) {
        body->SetAnchoredPosition(_held->bodyPosition);
    }
    StayOffHeroAsHeld(hero, canvasSize);
    // It may cover no more there than where it found its way: it keeps that way as it shrinks or as the
    // view drifts, and finds its way anew where it would now reach the edge or a ceiling, or the captions
    // that hang below one, as a warning that comes up over it.
    if (!hasBody) {
        return true;
    }
    const Rect canvas{-canvasSize / 2.0f, canvasSize};
    const Rect now = RectIn(*body, *space);
    return (canvas.Encloses(now) || !canvas.Encloses(_held->body)) &&
           LiesOnNoMore(FindCeilingsLainOn(now, *space), _held->ceilingsLainOn);
}

void WorldObjectToCanvasPositionSetter::StayOffHeroAsHeld(const std::optional<Rect>& hero, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (!foot || !IsShown(*foot) || !hero || !_held->hero || _held->foot.Overlaps(*_held->hero)) {
        return;
    }
    const auto toSpace = [&](Vec2 pixel) { return (pixel / Screen::GetSize() - 0.5f) * canvasSize; };
    const Rect figure = Rect::FromCorners(toSpace(hero->GetMin()), toSpace(hero->GetMax()));
    const Rect own = ShownRectIn(*foot, *space);
    if (!own.Overlaps(figure)) {
        return;
    }
    // The same way as before, just clear of him with room for a breath: a wider page or a turn of his steps
    // it along once, not a little at every breath.
    Vec2 shift{0, figure.GetMax().y + BREATH - own.GetMin().y};
    if (_held->foot.GetMin().x >= _held->hero->GetMax().x) {
        shift = {figure.GetMax().x + CLEARANCE + BREATH - own.GetMin().x, 0};
    } else if (_held->foot.GetMax().x <= _held->hero->GetMin().x) {
        shift = {figure.GetMin().x - CLEARANCE - BREATH - own.GetMax().x, 0};
    }
    GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(shift, 0));
    // It stays where it stepped to as he breathes out again, and does not follow him back and forth.
    _held->shift += shift;
    _held->foot.position += shift;
}

void WorldObjectToCanvasPositionSetter::RestTail() {
    if (!tail) {
        return;
    }
    if (!_tailRest) {
        _tailRest = TailRest{tail->GetAnchoredPosition(), tail->GetSize()};
    }
    tail->GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
    tail->SetSize(_tailRest->size);
    tail->SetAnchoredPosition(_tailRest->tip);
}

void WorldObjectToCanvasPositionSetter::RestBody() {
    if (!AreBodyAndFootApart()) {
        return;
    }
    if (!_bodyRest) {
        _bodyRest = body->GetAnchoredPosition();
    }
    body->SetAnchoredPosition(*_bodyRest);
}

void WorldObjectToCanvasPositionSetter::StandBodyOverThing(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    const std::optional<Rect> thing =
        AreBodyAndFootApart() ? FindTargetRect(camera, canvasSize) : std::nullopt;
    if (!thing || !space || !body->GetNode().IsActiveInHierarchy()) {
        return;
    }
    // Right over what the thing fills, whatever stands around it, as far as the canvas's top allows.
    const Rect own = RectIn(*body, *space);
    const float rise =
        std::min(thing->GetMax().y + CLEARANCE - own.GetMin().y, canvasSize.y / 2 - own.GetMax().y);
    body->SetAnchoredPosition(body->GetAnchoredPosition() + Vec2(0, rise));
}

bool WorldObjectToCanvasPositionSetter::AreBodyAndFootApart() const {
    return body && foot && !body->GetNode().IsWithin(foot->GetNode()) &&
           !foot->GetNode().IsWithin(body->GetNode());
}

void WorldObjectToCanvasPositionSetter::AimTail(Vec2 aim, const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    const RectTransform* body = tail ? tail->GetParentRect() : nullptr;
    if (!body || !space || !_tailRest || !tail->GetNode().IsActiveInHierarchy()) {
        return;
    }
    // In the space of the tail's parent, whose rectangle the tail is anchored to at its foot's middle.
    const SceneNode& own = body->GetNode();
    const auto toOwn = [&](Vec2 point) {
        return Vec2(own.InverseTransformPoint(space->TransformPoint({point, 0})));
    };
    const Rect edges = body->GetRect();
    // A node that may lie over the tool in his hand stops its tail at his body.
    const auto findHero = mayLieOverTool ? FindHeroBodyOnScreen : FindHeroOnScreen;
    const std::optional<Rect> hero = staysAboveHero || tailAtHero ? findHero(camera) : std::nullopt;
    const auto toSpace = [&](Vec2 pixel) { return toOwn((pixel / Screen::GetSize() - 0.5f) * canvasSize); };
    Vec2 tip = toOwn(aim);
    if (tailAtHero && hero) {
        tip = toSpace({hero->GetCenter().x, hero->GetMax().y}); // His crown, wherever the view has gone.
    }
    if (edges.Contains(tip)) {
        return; // The body lies over the point: there is nothing to point at.
    }
    // At rest, the tail's top reaches so far inside its parent, over its border.
    const float inside = _tailRest->tip.y + _tailRest->size.y;
    const Vec2 base = FindTailBase(edges, tip, _tailRest->size.x);
    if (hero && staysAboveHero) {
        const Rect figure = Rect::FromCorners(toSpace(hero->GetMin()), toSpace(hero->GetMax()));
        // The tail stops at his outline where its way to the point meets him: at the hero who speaks, or in
        // front of the board that he stands before.
        if (!figure.Contains(base)) {
            tip = figure.FindEntry(base, tip).value_or(tip);
        }
    }
    const Vec2 way = base - tip;
    const float length = Length(way);
    const Vec2 anchorPoint{edges.GetCenter().x, edges.GetMin().y};
    tail->SetSize({_tailRest->size.x, length + inside});
    tail->SetAnchoredPosition(tip - anchorPoint);
    if (length > 0) {
        tail->GetNode().SetLocalRotation(AngleAxis(glm::degrees(std::atan2(-way.x, way.y)), {0, 0, 1}));
    }
}

std::optional<Rect> WorldObjectToCanvasPositionSetter::FindDrawnCeiling(const Ref<RectTransform>& ceiling,
                                                                        const SceneNode& space) {
    if (!ceiling || !IsSeen(*ceiling)) {
        return std::nullopt;
    }
    const Rect laidOut = RectIn(*ceiling, space);
    const Rect drawn = ShownRectIn(*ceiling, space);
    return drawn.IsEmpty() ? laidOut
                           : Rect::FromCorners(glm::min(laidOut.GetMin(), drawn.GetMin()),
                                               glm::max(laidOut.GetMax(), drawn.GetMax()));
}

std::vector<Rect> WorldObjectToCanvasPositionSetter::FindDrawnCeilings(const SceneNode& space) const {
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& ceiling : ceilings) {
        if (const std::optional<Rect> drawn = FindDrawnCeiling(ceiling, space)) {
            shown.push_back(*drawn);
        }
    }
    return shown;
}

std::vector<bool> WorldObjectToCanvasPositionSetter::FindCeilingsLainOn(const Rect& own,
                                                                        const SceneNode& space) const {
    std::vector<bool> lainOn;
    for (const Ref<RectTransform>& ceiling : ceilings) {
        const std::optional<Rect> drawn = FindDrawnCeiling(ceiling, space);
        lainOn.push_back(drawn && own.Overlaps(*drawn));
    }
    return lainOn;
}

std::vector<Rect> WorldObjectToCanvasPositionSetter::FindShownCeilings(const SceneNode& space) const {
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& ceiling : ceilings) {
        if (ceiling && IsSeen(*ceiling)) {
            shown.push_back(RectIn(*ceiling, space));
        }
    }
    return shown;
}

void WorldObjectToCanvasPositionSetter::KeepBelowCeilings() {
    const SceneNode* space = GetNode().GetParent();
    if (!body || !body->GetNode().IsActiveInHierarchy() || !space) {
        return;
    }
    // From the highest down, so that what gives way to one is still seen to clear the next.
    std::vector<Rect> shown = FindShownCeilings(*space);
    std::ranges::sort(shown, std::greater{}, [](const Rect& rect) { return rect.GetMax().y; });
    for (const Rect& above : shown) {
        const Rect own = RectIn(*body, *space);
        const float overlap = own.GetMax().y - above.GetMin().y;
        if (SharesColumns(own, above) && overlap > 0 && own.GetMin().y < above.GetMax().y) {
            GetNode().SetLocalPosition(GetNode().GetLocalPosition() - Vec3(0, overlap, 0));
        }
    }
}

void WorldObjectToCanvasPositionSetter::KeepBesideCeilings(Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (!staysAboveHero || !body || !body->GetNode().IsActiveInHierarchy() || !space) {
        return;
    }
    // Held up by the hero against a ceiling's side, the body slides along it, off it and onto no other.
    const std::vector<Rect> shown = FindDrawnCeilings(*space);
    const Rect canvas{-canvasSize / 2.0f, canvasSize};
    for (const Rect& above : shown) {
        const Rect own = RectIn(*body, *space);
        if (!own.Overlaps(above)) {
            continue;
        }
        const auto isClear = [&](const Rect& moved) {
            return canvas.Encloses(moved) && !moved.Overlaps(above) &&
                   std::ranges::none_of(shown, [&](const Rect& other) {
                       return moved.Overlaps(other) && !own.Overlaps(other);
                   });
        };
        // A unit beyond its side, as a rectangle that only touches another still meets it.
        std::array shifts{above.GetMax().x + 1 - own.GetMin().x, above.GetMin().x - 1 - own.GetMax().x};
        std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
        for (const float shift : shifts) {
            if (isClear({own.position + Vec2(shift, 0), own.size})) {
                GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(shift, 0, 0));
                break;
            }
        }
    }
}

void WorldObjectToCanvasPositionSetter::KeepFootClear(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (!foot || !space) {
        return;
    }
    const std::vector<Rect> below = FindShownFloors(*space);
    const Rect laidOut = RectIn(*foot, *space);
    Rect own = laidOut;
    for (const Rect& floor : below) {
        if (const float overlap = floor.GetMax().y - own.GetMin().y;
            SharesColumns(own, floor) && overlap > 0 && own.GetMax().y > floor.GetMin().y) {
            own.position.y += overlap;
        }
    }
    if (_target && glm::distance(_target->GetPosition(), _footSideTakenAt) > SAME_PLACE) {
        _footSide = FootSide::None;
    }
    const bool isLaidOutUnder = laidOut.GetCenter().y < _place.y;
    // Having once given way across the thing, it stays on that side while the thing stands where it did,
    // though the view drifts and its own side comes clear again: it would leap from under a finger on it.
    const bool isHeldAcross = _footSide != FootSide::None && (_footSide == FootSide::Under) != isLaidOutUnder;
    const std::optional<Rect> thing = FindTargetRect(camera, canvasSize);
    if (thing && (own.Overlaps(*thing) || isHeldAcross)) {
        // Over the thing, or else under it, where the whole node stays on the canvas and clear of the rest.
        const bool hasBody = body && body->GetNode().IsActiveInHierarchy();
        const Rect ownBody = hasBody ? RectIn(*body, *space) : Rect{};
        const std::vector<Rect> above = hasBody ? FindShownCeilings(*space) : std::vector<Rect>{};
        const Rect canvas{-canvasSize / 2.0f, canvasSize};
        // All that the node shows goes with `foot`, as a panel that stands high over the buttons.
        const Rect whole = ShownRectIn(RectTransform::Of(GetNode()), *space);
        const auto isClear = [&](const Rect& place) {
            const Vec2 shift{0, place.position.y - laidOut.position.y};
            const Rect movedBody{ownBody.position + Vec2(0, FindBodyShift(ownBody, place, shift.y)),
                                 ownBody.size};
            const Rect movedWhole{whole.position + shift, whole.size};
            return canvas.Encloses(place) && canvas.Encloses(movedWhole) && !place.Overlaps(*thing) &&
                   !OverlapsAny(place, below) &&
                   !(hasBody && (!canvas.Encloses(movedBody) || OverlapsAny(movedBody, above)));
        };
        // The side it last took first, so that it does not leap across the thing as the rest changes, as a
        // panel over the thing that goes; a thing moved elsewhere takes its side afresh. Fresh, the side of
        // the point followed that it is laid out on. Where it only holds its side, and that is no longer
        // clear, it goes back where it is laid out, which is.
        const float over = thing->GetMax().y + CLEARANCE;
        const float under = thing->GetMin().y - CLEARANCE - own.size.y;
        const bool wasUnder = _footSide == FootSide::Under || (_footSide == FootSide::None && isLaidOutUnder);
        std::vector<float> sides{wasUnder ? under : over};
        if (own.Overlaps(*thing)) {
            sides.push_back(wasUnder ? over : under);
        }
        for (const float y : sides) {
            if (const Rect place{{own.position.x, y}, own.size}; isClear(place)) {
                own = place;
                _footSide = y == under ? FootSide::Under : FootSide::Over;
                _footSideTakenAt = _target->GetPosition();
                break;
            }
        }
    }
    const float shift = own.position.y - laidOut.position.y;
    GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(0, shift, 0));
    if (AreBodyAndFootApart() && body->GetNode().IsActiveInHierarchy() && shift != 0) {
        const Rect ownBody = RectIn(*body, *space);
        const float bodyShift = FindBodyShift({ownBody.position - Vec2(0, shift), ownBody.size}, own, shift);
        body->SetAnchoredPosition(body->GetAnchoredPosition() + Vec2(0, bodyShift - shift));
    }
}

std::vector<Rect> WorldObjectToCanvasPositionSetter::FindShownFloors(const SceneNode& space) const {
    // Each floor with the room around it that keeps `foot` from reading as a part of it, or touching it.
    std::vector<Rect> below;
    for (const Ref<RectTransform>& floor : floors) {
        if (floor && floor->GetNode().IsActiveInHierarchy()) {
            if (const Rect shown = ShownRectIn(*floor, space); !shown.IsEmpty()) {
                below.push_back({shown.position - Vec2(CLEARANCE), shown.size + Vec2(2 * CLEARANCE)});
            }
        }
    }
    return below;
}

void WorldObjectToCanvasPositionSetter::KeepFootBesideHero(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (!footOffHero || !foot || !space || !IsShown(*foot)) {
        return;
    }
    // Off his room, as the panel beside him keeps off, so that buttons do not slide along as he breathes and
    // slip from under the finger; off his figure of the moment only where the room leaves no way.
    const auto toSpace = [&](const Rect& pixels) {
        return Rect::FromCorners((pixels.GetMin() / Screen::GetSize() - 0.5f) * canvasSize,
                                 (pixels.GetMax() / Screen::GetSize() - 0.5f) * canvasSize);
    };
    const std::optional<Rect> room = _heroRoom.Find(camera);
    // Off his room it keeps the way it took while that still clears him, as a pressed button swells and
    // shrinks back: a way measured anew at every frame of the press would carry it from under the finger.
    std::optional<Vec2> way =
        room ? FindFootWayOffHero(toSpace(*room), camera, canvasSize, _footWayOffRoom) : std::nullopt;
    _footWayOffRoom = way && *way != Vec2() ? way : std::nullopt;
    const std::optional<Rect> figure = way ? std::nullopt : FindHeroOnScreen(camera);
    if (figure) {
        // Off his figure it keeps the way it took while that still clears him, and takes a new one with
        // room for his stir where it can: it moves now and then as he stirs wider, not at every breath.
        way = FindFootWayOffHero(toSpace(*figure), camera, canvasSize, _footWayOffFigure);
    }
    _footWayOffFigure = figure ? way : std::nullopt;
    if (!way) {
        return;
    }
    GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(*way, 0));
    if (AreBodyAndFootApart() && body->GetNode().IsActiveInHierarchy()) {
        body->SetAnchoredPosition(body->GetAnchoredPosition() - *way);
    }
}

std::optional<Vec2> WorldObjectToCanvasPositionSetter::FindFootWayOffHero(const Rect& figure,
                                                                          const Camera& camera,
                                                                          Vec2 canvasSize,
                                                                          std::optional<Vec2> held) const {
    const SceneNode* space = GetNode().GetParent();
    const Rect own = ShownRectIn(*foot, *space);
    // Where a way is held, it is let go only once his stir no longer reaches where `foot` would rest.
    const float stir = held ? STIR : 0.0f;
    if (!own.Overlaps({figure.position - Vec2(stir, 0), figure.size + Vec2(2 * stir, 0)})) {
        return Vec2();
    }
    // A `body` apart from `foot` keeps its place right over the thing; only `foot` moves then.
    const bool isBodyApart = AreBodyAndFootApart() && body->GetNode().IsActiveInHierarchy();
    const std::optional<Rect> thing = FindTargetRect(camera, canvasSize);
    const std::vector<Rect> below = FindShownFloors(*space);
    const Rect whole = isBodyApart ? own : ShownRectIn(RectTransform::Of(GetNode()), *space);
    const Rect canvas{-canvasSize / 2.0f, canvasSize};
    const auto isClear = [&](Vec2 shift) {
        const Rect place{own.position + shift, own.size};
        return canvas.Encloses(place) && canvas.Encloses({whole.position + shift, whole.size}) &&
               !OverlapsAny(place, below) && !place.Overlaps(figure) &&
               (!thing || (!place.Overlaps(*thing) && SharesColumns(place, *thing)));
    };
    if (held && isClear(*held)) {
        return held;
    }
    // Along its row, with room for his stir where a way is held, else by as little as clears him; else,
    // where nothing stands over the thing, right over it, or over him too where he stands up out of it, as
    // on a long piece turned toward the row.
    std::vector<Vec2> shifts;
    for (const float room : {stir, 0.0f}) {
        std::array sides{Vec2(figure.GetMax().x + CLEARANCE + room - own.GetMin().x, 0),
                         Vec2(figure.GetMin().x - CLEARANCE - room - own.GetMax().x, 0)};
        std::ranges::sort(sides, {}, [](Vec2 shift) { return std::abs(shift.x); });
        shifts.insert(shifts.end(), sides.begin(), sides.end());
    }
    if (thing && !isBodyApart) {
        shifts.emplace_back(0, thing->GetMax().y + CLEARANCE - own.GetMin().y);
        shifts.emplace_back(0, std::max(thing->GetMax().y, figure.GetMax().y) + CLEARANCE - own.GetMin().y);
    }
    const auto clear = std::ranges::find_if(shifts, isClear);
    return clear != shifts.end() ? std::optional(*clear) : std::nullopt;
}

float WorldObjectToCanvasPositionSetter::FindBodyShift(const Rect& ownBody, const Rect& footPlace,
                                                       float footShift) const {
    if (!AreBodyAndFootApart()) {
        return footShift;
    }
    // It stays by the thing, unless the foot rises into it.
    return std::max(0.0f, footPlace.GetMax().y + CLEARANCE - ownBody.GetMin().y);
}

std::optional<Rect> WorldObjectToCanvasPositionSetter::FindTargetRect(const Camera& camera,
                                                                      Vec2 canvasSize) const {
    const std::optional<Bounds> bounds = targetBounds ? targetBounds() : std::nullopt;
    if (!bounds) {
        return std::nullopt;
    }
    std::optional<Rect> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec3 point = bounds->GetMin() + bounds->size * share;
        const Vec2 place = (Vec2(camera.WorldToScreenPoint(point)) / Screen::GetSize() - 0.5f) * canvasSize;
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), place), glm::max(drawn->GetMax(), place))
                      : Rect{place, {}};
    }
    return drawn;
}

void WorldObjectToCanvasPositionSetter::KeepAboveHero(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    // His room as held, as the panel beside him keeps off: a note that rose and fell as he breathes or swings
    // his spear would slip from under the finger that turns its page.
    const std::optional<Rect> held = staysAboveHero ? _heroRoom.Find(camera) : std::nullopt;
    if (!held || !foot || !space) {
        return;
    }
    // From the screen's pixels to the canvas's units, which the parent shares from the canvas's middle.
    const auto toSpace = [&](const Rect& pixels) {
        return Rect::FromCorners((pixels.GetMin() / Screen::GetSize() - 0.5f) * canvasSize,
                                 (pixels.GetMax() / Screen::GetSize() - 0.5f) * canvasSize);
    };
    const Rect own = ShownRectIn(*foot, *space);
    const auto liesOn = [&](const Rect& below) {
        return SharesColumns(own, below) && below.GetMax().y > own.GetMin().y &&
               own.GetMax().y > below.GetMin().y;
    };
    const Rect below = toSpace(*held);
    if (!liesOn(below)) {
        return;
    }
    std::optional<Vec2> way = FindWayOffHero(own, below, canvasSize);
    // Where the room held for his stir leaves no clear way, as under the top bar for a wide note, off his
    // room of the moment.
    const Rect now = toSpace(FindHeroRoomOnScreen(camera).value_or(*held));
    if (!way) {
        way = liesOn(now) ? FindWayOffHero(own, now, canvasSize) : Vec2{};
    }
    // Where the tool held high leaves none either, off the room of his body, over the tool's tip.
    if (const std::optional<Rect> body = mayLieOverTool ? _bodyRoom.Find(camera) : std::nullopt;
        !way && body) {
        way = liesOn(toSpace(*body)) ? FindWayOffHero(own, toSpace(*body), canvasSize) : Vec2{};
    }
    const Vec2 up{0, now.GetMax().y - own.GetMin().y};
    GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(way.value_or(up), 0));
}

void WorldObjectToCanvasPositionSetter::KeepBelowCeilingsOverTool() {
    const SceneNode* space = GetNode().GetParent();
    if (!mayLieOverTool || !body || !body->GetNode().IsActiveInHierarchy() || !space) {
        return;
    }
    // As far down as the lowest ceiling that it lies on: over the tool's tip, or over the top of his room.
    const Rect own = RectIn(*body, *space);
    float drop = 0;
    for (const Rect& ceiling : FindShownCeilings(*space)) {
        if (own.Overlaps(ceiling)) {
            drop = std::max(drop, own.GetMax().y - ceiling.GetMin().y);
        }
    }
    GetNode().SetLocalPosition(GetNode().GetLocalPosition() - Vec3(0, drop, 0));
}

std::optional<Vec2> WorldObjectToCanvasPositionSetter::FindWayOffHero(const Rect& own, const Rect& hero,
                                                                      Vec2 canvasSize) const {
    // Up over his head, unless what it gave way to is there; then beside him, the nearer side first.
    const Vec2 up{0, hero.GetMax().y - own.GetMin().y};
    const bool hasBody = body && body->GetNode().IsActiveInHierarchy();
    if (!hasBody) {
        return up;
    }
    const Rect ownBody = RectIn(*body, *GetNode().GetParent());
    const std::vector<Rect> above = FindShownCeilings(*GetNode().GetParent());
    const Rect canvas{-canvasSize / 2.0f, canvasSize};
    const auto isClear = [&](Vec2 shift) {
        const Rect moved{ownBody.position + shift, ownBody.size};
        const Rect footMoved{own.position + shift, own.size};
        return canvas.Encloses(footMoved) && !OverlapsAny(moved, above);
    };
    if (isClear(up)) {
        return up;
    }
    // Beside him, it leaves the board that it speaks for in sight.
    const auto isClearOfThing = [&](Vec2 shift) {
        return isClear(shift) && !Rect{ownBody.position + shift, ownBody.size}.Contains(_place);
    };
    std::vector<Vec2> sideways{{hero.GetMax().x + CLEARANCE - own.GetMin().x, 0},
                               {hero.GetMin().x - CLEARANCE - own.GetMax().x, 0}};
    std::ranges::sort(sideways, {}, [](Vec2 shift) { return std::abs(shift.x); });
    const auto clear = std::ranges::find_if(sideways, isClearOfThing);
    return clear != sideways.end() ? std::optional(*clear) : std::nullopt;
}

void WorldObjectToCanvasPositionSetter::KeepBodyBesideHero(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    // His room, not his figure of the moment: a panel that followed him as he breathes would slip from under
    // the finger.
    const std::optional<Rect> hero = bodyBesideHero ? _heroRoom.Find(camera) : std::nullopt;
    if (!hero || !space || !AreBodyAndFootApart() || !body->GetNode().IsActiveInHierarchy()) {
        return;
    }
    const auto toSpace = [&](Vec2 pixel) { return (pixel / Screen::GetSize() - 0.5f) * canvasSize; };
    const Rect figure = Rect::FromCorners(toSpace(hero->GetMin()), toSpace(hero->GetMax()));
    const Rect own = RectIn(*body, *space);
    if (!own.Overlaps(figure)) {
        return;
    }
    const std::vector<Rect> above = FindShownCeilings(*space);
    const Rect canvas{-canvasSize / 2.0f, canvasSize};
    std::array shifts{figure.GetMax().x + CLEARANCE - own.GetMin().x,
                      figure.GetMin().x - CLEARANCE - own.GetMax().x};
    // The nearer side first; of two about as near, as over a piece he stands on, the side it took last, so
    // that it does not leap from one to the other as the view or the hero stirs.
    const float width = figure.size.x;
    const float side = _sideBesideHero;
    std::ranges::sort(shifts, {}, [width, side](float shift) {
        return std::abs(shift) - (shift * side > 0 ? width : 0.0f);
    });
    for (const float shift : shifts) {
        if (const Rect moved{own.position + Vec2(shift, 0), own.size};
            canvas.Encloses(moved) && !OverlapsAny(moved, above)) {
            body->SetAnchoredPosition(body->GetAnchoredPosition() + Vec2(shift, 0));
            _sideBesideHero = shift > 0 ? 1.0f : -1.0f;
            return;
        }
    }
}

std::vector<Rect> WorldObjectToCanvasPositionSetter::FindControls(Vec2 canvasSize) const {
    const Vec2 screen = Screen::GetSize();
    const auto toSpace = [&](Vec2 pixel) { return (pixel / screen - 0.5f) * canvasSize; };
    std::vector<Rect> controls;
    // Gathered once for them all: a raycast of each one's own would gather every canvas again.
    const EventSystem::Targets targets;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        for (const Selectable* control : canvas->GetNode().GetComponentsInChildren<Selectable>()) {
            const auto* rect = control->GetNode().GetComponent<RectTransform>();
            if (!rect || !control->IsInteractable() || control->GetNode().IsWithin(GetNode())) {
                continue;
            }
            // A mark of the world counts even as it gives way to the node; a control of the screen only where
            // a tap reaches it, not under the backdrop of a window or popup over it.
            const Rect drawn = (canvas->IsOnScreen() ? FindScreenRect(*rect, *canvas) : rect->GetScreenRect())
                                   .Intersection({{}, screen});
            const SceneNode* hit = canvas->IsOnScreen() ? targets.Raycast(drawn.GetCenter()) : nullptr;
            const bool isReached = !canvas->IsOnScreen() || (hit && hit->IsWithin(control->GetNode()));
            if (!drawn.IsEmpty() && isReached &&
                drawn.size.x * drawn.size.y <= LARGEST_CONTROL_SHARE * screen.x * screen.y) {
                controls.push_back(Rect::FromCorners(toSpace(drawn.GetMin()), toSpace(drawn.GetMax())));
            }
        }
    }
    return controls;
}

std::vector<Rect> WorldObjectToCanvasPositionSetter::FindShown(Vec2 canvasSize) const {
    const Vec2 screen = Screen::GetSize();
    const auto toSpace = [&](Vec2 pixel) { return (pixel / screen - 0.5f) * canvasSize; };
    const auto isOnALayer = [this](const SceneNode& node) {
        return std::ranges::any_of(
            textLayers, [&node](const Ref<SceneNode>& layer) { return layer && node.IsWithin(*layer); });
    };
    std::vector<Rect> shown;
    std::vector<const Canvas*> read;
    std::vector<CanvasItem> items;
    for (const Ref<SceneNode>& layer : textLayers) {
        const Canvas* canvas = layer ? layer->GetComponentInParent<Canvas>() : nullptr;
        if (!canvas || !canvas->IsOnScreen() || !layer->IsActiveInHierarchy() ||
            std::ranges::find(read, canvas) != read.end()) {
            continue;
        }
        // Each canvas once, as it draws, with the masks that clip what scrolls; one that is a layer itself
        // draws only what is on a layer.
        read.push_back(canvas);
        const bool isALayer = std::ranges::any_of(
            textLayers, [canvas](const Ref<SceneNode>& other) { return other.Get() == &canvas->GetNode(); });
        items.clear();
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            const SceneNode& node = item.graphic->GetNode();
            if (item.alpha * item.graphic->GetDrawnColor().a < LEAST_READ_ALPHA) {
                continue;
            }
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            if (text ? text->GetPlainText().empty() : !MayBePicture(*item.graphic)) {
                continue;
            }
            if ((!isALayer && !isOnALayer(node)) || node.IsWithin(GetNode())) {
                continue;
            }
            Rect drawn = FindScreenRect(*node.GetComponent<RectTransform>(), *canvas);
            if (!text && drawn.size.x * drawn.size.y > LARGEST_PICTURE_SHARE * screen.x * screen.y) {
                continue; // A backdrop.
            }
            if (item.clip) {
                drawn =
                    drawn.Intersection(Rect::FromCorners(canvas->WorldToScreen({item.clip->GetMin(), 0}),
                                                         canvas->WorldToScreen({item.clip->GetMax(), 0})));
            }
            drawn = drawn.Intersection({{}, screen});
            const float rim = text ? TEXT_RIM : 0;
            const Rect box = Rect::FromCorners(toSpace(drawn.GetMin()), toSpace(drawn.GetMax()));
            if (!drawn.IsEmpty() && box.size.x > 2 * rim && box.size.y > 2 * rim) {
                shown.push_back({box.position + Vec2(rim), box.size - Vec2(2 * rim)});
            }
        }
    }
    return shown;
}

std::vector<float> WorldObjectToCanvasPositionSetter::FindShiftsAlong(float low, float high,
                                                                      const std::vector<Rect>& near, int axis,
                                                                      float reach) {
    const float step = reach / REACH_STEPS;
    std::vector<float> shifts;
    for (int at = -REACH_STEPS; at <= REACH_STEPS; ++at) {
        shifts.push_back(static_cast<float>(at) * step);
    }
    // A unit beyond the other's edge, as a rectangle that only touches another still meets it; within the
    // canvas's own edges, which hold it.
    for (const Rect& other : near) {
        for (const float shift : {other.GetMax()[axis] + 1 - low, other.GetMin()[axis] - 1 - high,
                                  other.GetMin()[axis] - low, other.GetMax()[axis] - high}) {
            if (std::abs(shift) <= reach) {
                shifts.push_back(shift);
            }
        }
    }
    std::ranges::sort(shifts);
    const auto [first, last] = std::ranges::unique(shifts);
    shifts.erase(first, last);
    return shifts;
}

void WorldObjectToCanvasPositionSetter::KeepOffControls(const Camera& camera, Vec2 canvasSize) {
    const SceneNode* space = GetNode().GetParent();
    if (controlsReach <= 0 || !body || !body->GetNode().IsActiveInHierarchy() || !space) {
        return;
    }
    const Rect own = RectIn(*body, *space);
    // A control that holds all of it, as a panel that takes what is dropped on it, it can only stay on.
    std::vector<Rect> controls = FindControls(canvasSize);
    std::erase_if(controls, [&own](const Rect& control) { return control.Encloses(own); });
    std::ranges::copy(FindShown(canvasSize), std::back_inserter(controls));
    if (worldThings) {
        const auto toSpace = [&](Vec2 pixel) { return (pixel / Screen::GetSize() - 0.5f) * canvasSize; };
        for (const Rect& thing : worldThings()) {
            controls.push_back(Rect::FromCorners(toSpace(thing.GetMin()), toSpace(thing.GetMax())));
        }
    }
    const std::vector<Rect> ceilingsShown = FindShownCeilings(*space);
    const bool isOnACeiling = OverlapsAny(own, ceilingsShown);
    if (!OverlapsAny(own, controls) && !isOnACeiling) {
        return;
    }
    std::vector<Rect> blocked = ceilingsShown;
    if (const std::optional<Rect> hero = staysAboveHero ? FindHeroOnScreen(camera) : std::nullopt) {
        const auto toSpace = [&](Vec2 pixel) { return (pixel / Screen::GetSize() - 0.5f) * canvasSize; };
        blocked.push_back(Rect::FromCorners(toSpace(hero->GetMin()), toSpace(hero->GetMax())));
    }
    const Rect canvas{-canvasSize / 2.0f, canvasSize};
    std::optional<Vec2> nearest = FindNearestClearShift(own, controls, blocked, canvas, controlsReach);
    // Held on a ceiling between it and what lies below, as the warning line that a full chart lifts to just
    // under its title, it goes as far as it must to be read.
    if (!nearest && isOnACeiling && ceilingsReach > controlsReach) {
        nearest = FindNearestClearShift(own, controls, blocked, canvas, ceilingsReach);
    }
    if (nearest) {
        GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(*nearest, 0));
    }
}

std::optional<Vec2>
WorldObjectToCanvasPositionSetter::FindNearestClearShift(const Rect& own, const std::vector<Rect>& controls,
                                                         const std::vector<Rect>& blocked, const Rect& canvas,
                                                         float reach) {
    const auto isClear = [&](Vec2 shift) {
        const Rect moved{own.position + shift, own.size};
        return Length(shift) <= reach && canvas.Encloses(moved) && !OverlapsAny(moved, controls) &&
               !OverlapsAny(moved, blocked);
    };
    // The nearest place within its reach: across, on a fine grid or with an edge just beyond an edge of what
    // stands near; up or down, wherever in its columns it is clear, as a gap between two texts that is barely
    // taller than it.
    const Rect area{own.position - Vec2(reach), own.size + Vec2(2 * reach)};
    std::vector<Rect> near = controls;
    std::ranges::copy(blocked, std::back_inserter(near));
    std::erase_if(near, [&area](const Rect& other) { return !area.Overlaps(other); });
    std::vector<Rect> edges = near;
    edges.push_back(canvas);
    std::optional<Vec2> nearest;
    for (const float x : FindShiftsAlong(own.GetMin().x, own.GetMax().x, edges, 0, reach)) {
        for (const float y : FindClearRises(own, x, near, canvas, reach)) {
            if (const Vec2 shift{x, y}; (!nearest || Length(shift) < Length(*nearest)) && isClear(shift)) {
                nearest = shift;
            }
        }
    }
    return nearest;
}

std::vector<float> WorldObjectToCanvasPositionSetter::FindClearRises(const Rect& own, float across,
                                                                     const std::vector<Rect>& near,
                                                                     const Rect& canvas, float reach) {
    const float left = reach * reach - across * across;
    if (left < 0) {
        return {};
    }
    const float low = std::max(-std::sqrt(left), canvas.GetMin().y - own.GetMin().y);
    const float high = std::min(std::sqrt(left), canvas.GetMax().y - own.GetMax().y);
    // The rises that would lay it on each of those in its columns, joined where they meet.
    std::vector<std::pair<float, float>> spans;
    for (const Rect& other : near) {
        if (own.GetMin().x + across <= other.GetMax().x && other.GetMin().x <= own.GetMax().x + across) {
            spans.emplace_back(other.GetMin().y - own.GetMax().y, other.GetMax().y - own.GetMin().y);
        }
    }
    std::ranges::sort(spans);
    std::vector<std::pair<float, float>> joined;
    for (const auto& span : spans) {
        if (!joined.empty() && span.first <= joined.back().second) {
            joined.back().second = std::max(joined.back().second, span.second);
        } else {
            joined.push_back(span);
        }
    }
    const auto isFree = [&joined, low, high](float rise) {
        const auto after = std::ranges::upper_bound(joined, rise, {}, &std::pair<float, float>::first);
        return rise >= low && rise <= high && (after == joined.begin() || std::prev(after)->second < rise);
    };
    // Where it stands, at the ends of its reach, or a unit beyond a span, as a rectangle that only touches
    // another still meets it.
    std::vector<float> rises{0, low, high};
    for (const auto& [bottom, top] : joined) {
        rises.push_back(bottom - 1);
        rises.push_back(top + 1);
    }
    std::erase_if(rises, [&isFree](float rise) { return !isFree(rise); });
    return rises;
}

} // namespace tide
