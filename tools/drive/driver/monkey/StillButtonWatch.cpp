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
#include <utility>

namespace tide {

namespace {

/// A finger comes down and lifts again within so long.
constexpr double PRESS_SECONDS = 0.4;
/// Less than this is the rounding of a still thing, in pixels.
constexpr float STILL_PIXELS = 0.05f;
/// A button that moves further within a press slips from under the finger, in pixels.
constexpr float SLIP_PIXELS = 3;
/// A button that gives way to something that came up jumps once or twice; one that moves on so many of a
/// press's frames creeps.
constexpr std::size_t LEAST_STIRS = 3;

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
            const auto last = _seen.find(button);
            if (last != _seen.end() && IsStill(last->second.thingAt, now.thingAt) &&
                IsStill(last->second.heroFeetAt, now.heroFeetAt)) {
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
