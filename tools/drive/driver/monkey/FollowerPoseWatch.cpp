/*
 * Compares the hero's figure that each follower was placed by in this frame with the figure found
 * anew from the main camera. The first follower whose two figures differ by more than rounding is
 * told with its path and the distance. It keeps no state between calls.
 */
#include "drive/driver/monkey/FollowerPoseWatch.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

/// Less than this is the rounding of a figure found again as it stands, in pixels.
constexpr float SAME_PIXELS = 0.05f;

// The farther of the two corner pairs, so that a change of size counts as well as a shift: boxes
// that share their lowest corner but end at (10, 20) and (10, 23) lie 3 apart.
float FindDistance(const Rect& one, const Rect& other) {
    return std::max(glm::distance(one.GetMin(), other.GetMin()), glm::distance(one.GetMax(), other.GetMax()));
}

} // namespace

std::optional<std::string> FindFollowerPlacedByAnotherPose() {
    const Camera* camera = Camera::GetMain();
    if (!camera) {
        return std::nullopt;
    }
    const std::optional<Rect> drawn = FindHeroOnScreen(*camera);
    for (const auto* setter : Scenes::FindComponents<WorldObjectToCanvasPositionSetter>()) {
        const auto& [figure, frame] = setter->GetHeroFollowed();
        // A figure kept from an earlier frame shows an earlier pose and would differ whenever he
        // moves, so only one taken in this frame is compared.
        if (!setter->IsActiveAndEnabled() || !setter->KeepsOffHero() || frame != Time::GetFrameCount() ||
            !figure || !drawn) {
            continue;
        }
        if (const float apart = FindDistance(*figure, *drawn); apart > SAME_PIXELS) {
            return fmt::format("{} followed with the hero's figure {:.1f} px from where the frame draws it",
                               setter->GetNode().GetPath(), apart);
        }
    }
    return std::nullopt;
}

} // namespace tide
