/*
 * Keeps a short trail of screen places for each piece of a lesson's floating loot, and matches
 * taps against those trails. Each late update drops the trails of loot that is gone, idle or
 * hooked, then adds the present place of the rest and forgets what is too old. A tap only reads
 * the trails, so it is judged by what the last late update left there.
 */
#include "game/player/picking/LateLootReach.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/sea/loot/FloatingLootBeh.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float RAY_LENGTH = 50;

/// Loot that a tap may still send the hook after.
bool IsAfloat(const FloatingLootBeh& loot) {
    return loot.IsActiveAndEnabled() && loot.IsActive() && !loot.IsOnHook();
}

} // namespace

SceneNode* LateLootReach::Choose(Vec2 screenPosition, SceneNode* underFinger) const {
    const auto* tapped = underFinger ? underFinger->GetComponent<FloatingLootBeh>() : nullptr;
    // A direct hit on the lesson's loot needs no help from the trails, and a thing under the
    // finger keeps its tap; both leave the caller's pick as it was.
    if ((tapped && tapped->IsLessonLoot()) || IsThingUnderFinger(screenPosition)) {
        return underFinger;
    }
    // The sea's own loot that drifts into the place takes no tap from the lesson's, nor does it between the
    // finger's going down and coming up.
    float nearest = FINGER_REACH * Canvas::GetScaleFactor();
    SceneNode* chosen = underFinger;
    for (const Trail& trail : _trails) {
        if (!trail.loot || !IsAfloat(*trail.loot)) {
            continue;
        }
        for (const Sighting& sighting : trail.sightings) {
            const float distance = glm::distance(screenPosition, sighting.at);
            // The bound shrinks with each match, across all trails: at a scale factor of 2 it
            // starts at 128 pixels, and after a sighting 60 pixels away one at 100 no longer
            // counts.
            if (distance <= nearest) {
                nearest = distance;
                chosen = &trail.loot->GetNode();
            }
        }
    }
    return chosen;
}

void LateLootReach::OnLateUpdate() {
    const double now = Time::GetGameTime();
    std::erase_if(_trails, [](const Trail& trail) { return !trail.loot || !IsAfloat(*trail.loot); });
    const Camera* camera = Camera::GetMain();
    for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
        // Without a camera the depth stays 0, which the check below treats like a place behind the
        // camera: no sighting is added.
        const Vec3 drawn = camera ? camera->WorldToScreenPoint(loot->GetNode().GetPosition()) : Vec3();
        if (!loot->IsLessonLoot() || !IsAfloat(*loot) || drawn.z <= 0) {
            continue;
        }
        std::deque<Sighting>& sightings = FindTrail(*loot).sightings;
        sightings.push_back({now, Vec2(drawn)});
        // The sighting just added bears the time `now`, so the loop stops there at the latest and
        // `front` never meets an empty queue. At 10 seconds, those from before 8.5 go.
        while (sightings.front().time < now - LATE_TAP_SECONDS) {
            sightings.pop_front();
        }
    }
}

// The reference holds only until `_trails` next grows or shrinks, so use it before another call.
LateLootReach::Trail& LateLootReach::FindTrail(FloatingLootBeh& loot) {
    const auto found =
        std::ranges::find_if(_trails, [&loot](const Trail& trail) { return trail.loot.Get() == &loot; });
    return found != _trails.end() ? *found : _trails.emplace_back(Trail{&loot, {}});
}

bool LateLootReach::IsThingUnderFinger(Vec2 screenPosition) const {
    const Camera* camera = Camera::GetMain();
    // An empty mask turns this check off.
    if (yieldsTo == 0 || !camera) {
        return false;
    }
    // Loot keeps a zone of its own where the hero may take it by hand.
    const auto isThing = [](const RaycastHit& hit) {
        return !hit.collider->GetNode().GetComponentInParent<FloatingLootBeh>();
    };
    return std::ranges::any_of(
        Physics::RaycastAll(camera->ScreenPointToRay(screenPosition), RAY_LENGTH, yieldsTo), isThing);
}

} // namespace tide
