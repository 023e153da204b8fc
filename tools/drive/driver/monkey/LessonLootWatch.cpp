#include "drive/driver/monkey/LessonLootWatch.h"

#include "drive/driver/monkey/Situation.h"
#include "engine/base/Time.h"
#include "engine/canvas/EventSystem.h"
#include "engine/inject/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/picking/LateLootReach.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/loot/FloatingLootBeh.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

/// A newcomer's finger comes down about so long after he saw where the loot was.
constexpr double LATE_TAP_SECONDS = 1;
/// Late taps that miss for so long without a break are no passing overlap.
constexpr double LONGEST_MISS_SECONDS = 0.25;
constexpr float RAY_LENGTH = 50;

bool IsAfloat(const FloatingLootBeh& loot) {
    return loot.IsActiveAndEnabled() && loot.IsActive() && !loot.IsOnHook();
}

/// The lesson's hand and its button and light, which lie over the world without hiding it.
bool IsLessonView(const SceneNode& node) {
    const auto* view = Scenes::FindComponent<TutorialView>();
    return view && node.IsWithin(view->GetNode());
}

/// The hero may throw at once: aboard, alive, with nothing open and no throw on its way.
bool IsFreeToThrow() {
    const auto* monitor = Scenes::FindComponent<PlayerInteractionMonitor>();
    return monitor && IsAtLarge() && !IsSwimming() && monitor->CanInteract() &&
           Scenes::FindComponent<MouseObjectPicker>();
}

/// The late reach that the loot's picker chooses by, if any.
const LateLootReach* FindLateReach() {
    const LateLootReach* reach = nullptr;
    for (const MouseObjectPicker* picker : Scenes::FindComponents<MouseObjectPicker>()) {
        reach = picker->lateReach ? picker->lateReach.Get() : reach;
    }
    return reach;
}

/// Whether the hook, thrown at the chosen loot, takes the piece with it.
bool IsCaughtWith(const SceneNode& chosen, const FloatingLootBeh& loot) {
    const auto* other = chosen.GetComponent<FloatingLootBeh>();
    Container* container = Context::FindContainerFor(nullptr);
    const auto* inventory = container ? container->TryResolve<InventoryController>() : nullptr;
    return other && other->IsLessonLoot() && inventory &&
           glm::distance(chosen.GetPosition(), loot.GetNode().GetPosition()) <=
               inventory->GetHookInfo().radius;
}

/// The view glides after the hero, not after a thing that a lesson leads it to: a pan across the sea, as to
/// the first shark, carries the loot away on the screen faster than a finger follows it.
bool IsViewOnTheHero() {
    const Camera* camera = Camera::GetMain();
    const auto* follow =
        camera ? camera->GetComponentInChildren<CameraFollowBeh>(Search::IncludeInactive) : nullptr;
    return !follow || !follow->IsEnabled() || follow->GetTarget() == FindHero();
}

bool IsClearOfTheHud(Vec2 point) {
    const Rect screen{{}, Screen::GetSize()};
    const auto hits = EventSystem::RaycastAll(point);
    return screen.Contains(point) &&
           std::ranges::all_of(hits, [](const SceneNode* hit) { return IsLessonView(*hit); });
}

} // namespace

std::optional<LessonLootWatch::Breach> LessonLootWatch::Check() {
    const double now = Time::GetGameTime();
    if (!IsFreeToThrow() || !IsViewOnTheHero()) {
        _sightings.clear();
        _missedSince = -1;
        return std::nullopt;
    }
    LookAtTheLoot(now);
    // A frame may judge no sighting, or two, as the frames and the lateness fall.
    std::optional<Sighting> missed;
    bool isAnyReached = false;
    while (!_sightings.empty() && _sightings.front().time <= now - LATE_TAP_SECONDS) {
        const Sighting seen = _sightings.front();
        _sightings.pop_front();
        if (!seen.loot || !IsAfloat(*seen.loot) || !IsClearOfTheHud(seen.at) || IsTakenByAThingAt(seen.at)) {
            continue;
        }
        if (IsReachedByTapAt(seen.at, *seen.loot)) {
            isAnyReached = true;
        } else {
            missed = seen;
        }
    }
    if (isAnyReached) {
        _missedSince = -1;
    }
    if (!missed) {
        return std::nullopt;
    }
    _missedSince = _missedSince < 0 ? now : _missedSince;
    if (now - _missedSince < LONGEST_MISS_SECONDS) {
        return std::nullopt;
    }
    _missedSince = -1;
    const auto* id = missed->loot->GetNode().GetComponent<ObjectId>();
    return Breach{
        "a tap a second late on a lesson's loot, seen on the screen clear of the HUD, misses it",
        fmt::format("a tap at ({:.0f}, {:.0f}), where {} was drawn {:.1f} s before, reaches nothing of it",
                    missed->at.x, Screen::GetSize().y - missed->at.y, id ? id->GetId() : "the loot",
                    LATE_TAP_SECONDS)};
}

void LessonLootWatch::LookAtTheLoot(double now) {
    const Camera* camera = Camera::GetMain();
    if (!camera) {
        return;
    }
    for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
        const Vec3 drawn = camera->WorldToScreenPoint(loot->GetNode().GetPosition());
        if (loot->IsLessonLoot() && IsAfloat(*loot) && drawn.z > 0 && IsClearOfTheHud(Vec2(drawn))) {
            _sightings.push_back({now, Vec2(drawn), loot});
        }
    }
}

bool LessonLootWatch::IsReachedByTapAt(Vec2 point, const FloatingLootBeh& loot) {
    // The lesson's hand over the place takes the tap for the loot that it shows.
    for (const SceneNode* hit : EventSystem::RaycastAll(point)) {
        if (hit->GetComponentInParent<TutorialObjectButton>()) {
            return true;
        }
    }
    const Camera* camera = Camera::GetMain();
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(point), RAY_LENGTH, MaskOfLayer(LayerMaskStruct::Debris));
    SceneNode* underFinger = hit ? &hit->collider->GetNode() : nullptr;
    // As the loot's picker chooses.
    const LateLootReach* reach = FindLateReach();
    const SceneNode* chosen = reach ? reach->Choose(point, underFinger) : underFinger;
    return chosen && (chosen == &loot.GetNode() || IsCaughtWith(*chosen, loot));
}

bool LessonLootWatch::IsTakenByAThingAt(Vec2 point) {
    const LateLootReach* reach = FindLateReach();
    return reach && reach->IsThingUnderFinger(point);
}

} // namespace tide
