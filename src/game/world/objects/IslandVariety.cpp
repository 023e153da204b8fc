/*
 * Varies an island's scene while its components are being injected. One component shows a single
 * object out of a weighted list, or none, by draws that repeat for the same island seed and node
 * name; the other swaps the loot of the object on its own node according to the current location.
 * They work independently of each other.
 */
#include "game/world/objects/IslandVariety.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "game/core/utilities/Md5.h"
#include "game/data/GameProfile.h"
#include "game/data/models/ConfigAssets.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>

namespace tide {

void IslandEnvironmentRandomizer::Construct(Container& container) {
    const auto island = container.Resolve<IslandsController>().GetCurrentIslandInfo();
    if (!island || !CanUseThisGenerator(container.Resolve<GameProfile>().GetCurrentLocation())) {
        return;
    }
    // Must come before both draws below, as it fixes their outcome. Renaming the node changes the
    // seed, and with it possibly what an island shows.
    Random::Seed(GetFirstObjectsId() + static_cast<std::uint32_t>(island->GetSeed()));
    if (Random::Range(0, 100) < chanceToTurnEverythingOff) {
        Activate(nullptr);
    } else {
        ActivateRandomObject();
    }
}

bool IslandEnvironmentRandomizer::IsCorrectLocation(const models::LocationConfig* location) const {
    return locationConfig && locationConfig->GetLocation() == location;
}

bool IslandEnvironmentRandomizer::CanUseThisGenerator(const models::LocationConfig* location) const {
    if (locationConfig) {
        return IsCorrectLocation(location);
    }
    // A randomizer without a location is the fallback: it gives way if another on the same node
    // names the current one.
    return std::ranges::none_of(GetNode().GetComponents<IslandEnvironmentRandomizer>(),
                                [location](const auto* other) { return other->IsCorrectLocation(location); });
}

std::uint32_t IslandEnvironmentRandomizer::GetFirstObjectsId() const {
    return Md5(GetNode().GetName()).front();
}

// Null hides all entries. That also happens when the drawn entry has no object, so an empty entry
// works as a weighted chance of nothing.
void IslandEnvironmentRandomizer::Activate(const SceneNode* shown) const {
    for (const SceneObject& entry : allObjects) {
        if (entry.object) {
            entry.object->SetActive(entry.object == shown);
        }
    }
}

void IslandEnvironmentRandomizer::ActivateRandomObject() const {
    int totalWeight = 0;
    for (const SceneObject& entry : allObjects) {
        totalWeight += entry.probability;
    }
    // Weights are relative and need not add up to 100. With 20, 30 and 50, a draw of 35 passes the
    // first entry, becomes 15, and falls to the second. An entry of weight 0 is never picked, and
    // an empty list leaves the scene as authored.
    int draw = Random::Range(0, totalWeight);
    for (const SceneObject& entry : allObjects) {
        if (draw < entry.probability) {
            Activate(entry.object.Get());
            return;
        }
        draw -= entry.probability;
    }
}

void LocationLootOverride::Construct(Container& container) {
    OverrideLoot(container.Resolve<GameProfile>().GetCurrentLocation());
}

// The first matching entry wins. Null, from no match or from a match without loot, leaves the
// object's own loot in place.
assets::ResourcesLootConfig* LocationLootOverride::FindNewLoot(const models::LocationConfig* location) const {
    const auto found = std::ranges::find_if(locationOverrides, [location](const Override& entry) {
        return entry.location && entry.location->GetLocation() == location;
    });
    return found == locationOverrides.end() ? nullptr : found->newLoot.Get();
}

void LocationLootOverride::OverrideLoot(const models::LocationConfig* location) const {
    auto* object = GetComponent<IResourcesLootSceneObject>();
    if (!object) {
        Log::Error("SceneObjectBeh not found {}", GetNode().GetName());
    } else if (auto* newLoot = FindNewLoot(location)) {
        object->OverrideLoot(newLoot);
    }
}

} // namespace tide
