#include "drive/driver/monkey/StillButtonWatch.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// A finger comes down and lifts again within so long.
constexpr double PRESS_SECONDS = 0.4;
/// Less than this is the rounding of a still thing, in pixels.
constexpr float STILL_PIXELS = 0.05f;
/// A button that gives way to something that came up jumps once; one that moves on so many of a press's
/// frames creeps.
constexpr std::size_t MOST_STIRS_IN_A_PRESS = 2;

bool IsStill(Vec2 was, Vec2 is) {
    return glm::distance(was, is) < STILL_PIXELS;
}

} // namespace

std::optional<StillButtonWatch::Breach> StillButtonWatch::Check() {
    const Camera* camera = Camera::GetMain();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!camera || !hero) {
        _seen.clear();
        return std::nullopt;
    }
    const Vec2 heroFeetAt(camera->WorldToScreenPoint(hero->GetPosition()));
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
            Seen now{box->GetScreenRect().GetCenter(), *thingAt, heroFeetAt, {}};
            if (const auto last = _seen.find(button); last != _seen.end()) {
                const Seen& was = last->second;
                now.stirred = was.stirred;
                now.stirred.push_back(IsStill(was.thingAt, now.thingAt) &&
                                      IsStill(was.heroFeetAt, now.heroFeetAt) && !IsStill(was.at, now.at));
                if (now.stirred.size() > pressFrames) {
                    now.stirred.pop_front();
                }
            }
            if (!breach &&
                static_cast<std::size_t>(std::ranges::count(now.stirred, true)) > MOST_STIRS_IN_A_PRESS) {
                breach =
                    Breach{"a button over a thing of the world moves under a finger while the view, "
                           "the thing and the hero's feet stand still",
                           fmt::format("{} moved on {} of {} frames, now at ({:.0f}, {:.0f})",
                                       button->GetNode().GetPath(), std::ranges::count(now.stirred, true),
                                       now.stirred.size(), now.at.x, now.at.y)};
                now.stirred.clear();
            }
            seen[button] = std::move(now);
        }
    }
    _seen = std::move(seen);
    return breach;
}

} // namespace tide
