#include "drive/driver/monkey/StillButtonWatch.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tide {

namespace {

/// A finger comes down and lifts again within so long.
constexpr double PRESS_SECONDS = 0.4;
/// Less than this is the rounding of a still thing, in pixels.
constexpr float STILL_PIXELS = 0.05f;
/// Less than this, in world units and in the cosine of half a turn, is the rounding of a still eye.
constexpr float STILL_EYE = 1e-4f;
/// A button that moves further within a press slips from under the finger, in pixels.
constexpr float SLIP_PIXELS = 3;
/// Of its shorter side, how far a button that waits for its tap may step, as off the hero's breath, and still
/// lie under the finger that meant to tap it.
constexpr float JUMP_SHARE = 0.1f;
/// How long a button just tapped is watched: a second tap comes within so long.
constexpr double TAPPED_SECONDS = 1;
/// A button that gives way to something that came up jumps once or twice; one that moves on so many of a
/// press's frames creeps.
constexpr std::size_t LEAST_STIRS = 3;

/// What a follower follows: the piece of the raft that its node stands for, where it is one, as a node of the
/// pool may stand for the next piece offered; else the node itself.
const void* FindFollowed(const WorldObjectToCanvasPositionSetter& setter) {
    const SceneNode* node = setter.GetTarget();
    const GameConstructionBeh* piece = GameConstructionBeh::Of(node);
    return piece ? static_cast<const void*>(piece->GetGameConstruction().get()) : node;
}

bool IsStill(Vec2 was, Vec2 is) {
    return glm::distance(was, is) < STILL_PIXELS;
}

/// The frames of the way at which the button moved on, and how far apart the way's ends of its box lie.
std::pair<std::size_t, float> MeasureStir(const std::deque<Vec2>& way) {
    std::size_t stirs = 0;
    Vec2 low = way.front();
    Vec2 high = way.front();
    for (std::size_t frame = 1; frame < way.size(); ++frame) {
        stirs += IsStill(way[frame - 1], way[frame]) ? 0 : 1;
        low = glm::min(low, way[frame]);
        high = glm::max(high, way[frame]);
    }
    return {stirs, glm::distance(low, high)};
}

/// Where the ceilings that a node holding its place gives way to are drawn, none drawn where they are hidden;
/// none at all for a node that does not hold its place.
std::optional<std::vector<Rect>> FindHeldCeilings(const WorldObjectToCanvasPositionSetter& setter) {
    if (!setter.holdsPlace) {
        return std::nullopt;
    }
    std::vector<Rect> drawn;
    for (const Ref<RectTransform>& ceiling : setter.ceilings) {
        drawn.push_back(ceiling && ceiling->GetNode().IsActiveInHierarchy() ? ceiling->GetScreenRect()
                                                                            : Rect{});
    }
    return drawn;
}

bool AreSame(const std::vector<Rect>& one, const std::vector<Rect>& other) {
    return std::ranges::equal(one, other, [](const Rect& a, const Rect& b) {
        return IsStill(a.position, b.position) && IsStill(a.size, b.size);
    });
}

} // namespace

bool StillButtonWatch::HasJumped(const Seen& was, const Seen& is) {
    return was.ceilings && is.ceilings && AreSame(*was.ceilings, *is.ceilings) &&
           IsStill(was.size, is.size) &&
           glm::distance(was.at, is.at) > std::max(SLIP_PIXELS, JUMP_SHARE * std::min(is.size.x, is.size.y));
}

std::optional<StillButtonWatch::Breach> StillButtonWatch::CheckHeld() {
    std::map<int, Held> held;
    std::optional<Breach> breach;
    // A second finger may drag the view, and the button with it, on purpose.
    const std::span<const Touch> touches = Input::GetTouches();
    if (touches.size() > 1) {
        _held.clear();
        _tapped.reset();
        return std::nullopt;
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            // What the new finger does may move the button last tapped on.
            _tapped.reset();
            for (const auto* setter : Scenes::FindComponents<WorldObjectToCanvasPositionSetter>()) {
                for (const Selectable* button : setter->GetNode().GetComponentsInChildren<Selectable>()) {
                    const auto* box = button->GetNode().GetComponent<RectTransform>();
                    if (box && button->IsInteractable() && box->GetScreenRect().Contains(touch.position)) {
                        held[touch.index] = {button, setter->FindTargetOnScreen(), FindFollowed(*setter)};
                    }
                }
            }
            continue;
        }
        // A finger lifted in this frame has tapped: what the tap does may move the button on.
        const auto on = _held.find(touch.index);
        if (on == _held.end() || glm::distance(touch.position, touch.startPosition) > SLIP_PIXELS) {
            continue;
        }
        if (touch.phase == TouchPhase::Ended) {
            _tapped = Tapped{.button = const_cast<Selectable*>(on->second.button),
                             .thing = on->second.thing,
                             .spot = touch.position};
            continue;
        }
        // Only one still there and drawn counts: one that went or was locked by the press is not under it.
        const Selectable& button = *on->second.button;
        const auto* box = button.GetNode().GetComponent<RectTransform>();
        if (!box || !button.GetNode().IsActiveInHierarchy() || !button.IsInteractable()) {
            continue;
        }
        ++on->second.frames;
        if (!breach && !box->GetScreenRect().Contains(touch.position)) {
            const Vec2 at = box->GetScreenRect().GetCenter();
            const auto* setter = button.GetComponentInParent<WorldObjectToCanvasPositionSetter>();
            const std::optional<Vec2> thingAt = setter ? setter->FindTargetOnScreen() : std::nullopt;
            const auto describe = [](const std::optional<Vec2>& point) {
                return point ? fmt::format("({:.0f}, {:.0f})", point->x, point->y) : std::string("nowhere");
            };
            breach =
                Breach{"a button over a thing of the world slides from under a finger held still on it",
                       fmt::format("{} is at ({:.0f}, {:.0f}), the finger at ({:.0f}, {:.0f}) for {} "
                                   "frames; the thing it follows was at {}, now at {}",
                                   button.GetNode().GetPath(), at.x, at.y, touch.position.x, touch.position.y,
                                   on->second.frames, describe(on->second.thingAt), describe(thingAt))};
            continue;
        }
        held.insert(*on);
    }
    _held = std::move(held);
    return breach;
}

std::optional<StillButtonWatch::Breach> StillButtonWatch::CheckTapped(Vec2 heroFeetAt, const Camera& camera) {
    if (!_tapped) {
        return std::nullopt;
    }
    const SceneNode& eye = camera.GetNode();
    if (!_tapped->eyeAt) {
        // Seen first in the frame of the lift, once the tap has done what it does.
        _tapped->eyeAt = eye.GetPosition();
        _tapped->eyeTurn = eye.GetRotation();
        _tapped->heroFeetAt = heroFeetAt;
        _tapped->framesLeft =
            static_cast<int>(std::max<long>(std::lround(TAPPED_SECONDS / _frameSeconds), 1));
    }
    const Selectable* button = _tapped->button.Get();
    const auto* box = button ? button->GetNode().GetComponent<RectTransform>() : nullptr;
    const auto* setter = button ? button->GetComponentInParent<WorldObjectToCanvasPositionSetter>() : nullptr;
    // One that went, or was locked, by the tap, that now follows another thing, or that the view or the
    // hero's feet carried, is let be.
    if (!box || !button->GetNode().IsActiveInHierarchy() || !button->IsInteractable() || !setter ||
        FindFollowed(*setter) != _tapped->thing || --_tapped->framesLeft < 0 ||
        glm::distance(*_tapped->eyeAt, eye.GetPosition()) > STILL_EYE ||
        std::abs(glm::dot(_tapped->eyeTurn, eye.GetRotation())) < 1 - STILL_EYE ||
        !IsStill(_tapped->heroFeetAt, heroFeetAt)) {
        _tapped.reset();
        return std::nullopt;
    }
    const Rect drawn = box->GetScreenRect();
    if (drawn.Contains(_tapped->spot)) {
        return std::nullopt;
    }
    const Tapped tapped = *_tapped;
    _tapped.reset();
    return Breach{
        "a button over a thing of the world moves from under the spot that just tapped it, while the "
        "view and the hero's feet stand still",
        fmt::format("{} is now at ({:.0f}, {:.0f}), {:.0f} px from the tap at ({:.0f}, {:.0f})",
                    button->GetNode().GetPath(), drawn.GetCenter().x, drawn.GetCenter().y,
                    glm::distance(drawn.GetCenter(), tapped.spot), tapped.spot.x, tapped.spot.y)};
}

std::optional<StillButtonWatch::Breach> StillButtonWatch::Check() {
    if (auto slid = CheckHeld()) {
        return slid;
    }
    const Camera* camera = Camera::GetMain();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!camera || !hero) {
        _seen.clear();
        _tapped.reset();
        return std::nullopt;
    }
    const Vec2 heroFeetAt(camera->WorldToScreenPoint(hero->GetPosition()));
    if (auto moved = CheckTapped(heroFeetAt, *camera)) {
        return moved;
    }
    const std::size_t pressFrames = std::max<std::size_t>(std::lround(PRESS_SECONDS / _frameSeconds), 1);
    std::map<const Selectable*, Seen> seen;
    std::optional<Breach> breach;
    for (const auto* setter : Scenes::FindComponents<WorldObjectToCanvasPositionSetter>()) {
        const std::optional<Vec2> thingAt = setter->FindTargetOnScreen();
        if (!thingAt) {
            continue;
        }
        for (const Selectable* button : setter->GetNode().GetComponentsInChildren<Selectable>()) {
            const auto* box = button->GetNode().GetComponent<RectTransform>();
            if (!box || !button->IsInteractable()) {
                continue;
            }
            const Rect drawn = box->GetScreenRect();
            Seen now{drawn.GetCenter(), *thingAt, heroFeetAt, {}, drawn.size, FindHeldCeilings(*setter)};
            const auto last = _seen.find(button);
            if (last != _seen.end() && IsStill(last->second.thingAt, now.thingAt) &&
                IsStill(last->second.heroFeetAt, now.heroFeetAt)) {
                if (!breach && HasJumped(last->second, now)) {
                    breach = Breach{
                        "a button that waits for its tap over a thing of the world jumps while the "
                        "view, the thing, the hero's feet and what it gives way to stand still",
                        fmt::format("{} jumped {:.0f} px from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                    button->GetNode().GetPath(), glm::distance(last->second.at, now.at),
                                    last->second.at.x, last->second.at.y, now.at.x, now.at.y)};
                }
                now.way = last->second.way.empty() ? std::deque{last->second.at} : last->second.way;
                now.way.push_back(now.at);
                if (now.way.size() > pressFrames + 1) {
                    now.way.pop_front();
                }
            }
            const auto [stirs, reach] =
                now.way.empty() ? std::pair<std::size_t, float>() : MeasureStir(now.way);
            if (!breach && stirs >= LEAST_STIRS && reach > SLIP_PIXELS) {
                breach = Breach{"a button over a thing of the world moves under a finger while the view, "
                                "the thing and the hero's feet stand still",
                                fmt::format("{} moved {:.0f} px on {} of {} frames, now at ({:.0f}, {:.0f})",
                                            button->GetNode().GetPath(), reach, stirs, now.way.size() - 1,
                                            now.at.x, now.at.y)};
                now.way.clear();
            }
            seen[button] = std::move(now);
        }
    }
    _seen = std::move(seen);
    return breach;
}

} // namespace tide
