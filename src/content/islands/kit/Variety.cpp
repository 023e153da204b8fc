/*
 * Sets up the choices that vary an island by placing the alternatives together and listing their
 * nodes in an IslandEnvironmentRandomizer. Nothing is drawn here: the functions fill in the lists,
 * weights and chances for the component to use. OverrideLoot leaves the nodes alone and adds a
 * loot table for one sea.
 */
#include "content/islands/kit/Variety.h"

#include "content/islands/kit/ObjectParts.h"
#include "game/world/objects/IslandVariety.h"

namespace tide {

namespace {

/// Named after its place, so that each one draws for itself.
IslandEnvironmentRandomizer& AddRandomizer(Island& island, Vec2 place) {
    // Rounded to whole units, so a place at 3.2, -7.6 gives "Choice3,-8", and places that round
    // alike get the same name.
    const std::string name =
        "Choice" + std::to_string(RoundToInt(place.x)) + "," + std::to_string(RoundToInt(place.y));
    return island.gameplay.staticFolder.AddChild(name).AddComponent<IslandEnvironmentRandomizer>();
}

} // namespace

void PlaceOneOf(Island& island, const std::vector<Prop>& props, Spot spot) {
    auto& choice = AddRandomizer(island, {spot.x, spot.z});
    for (const Prop& prop : props) {
        choice.allObjects.push_back({island.Place(prop, spot)});
    }
}

void AddOneOf(Island& island, const std::vector<Resource>& kinds, Spot spot) {
    auto& choice = AddRandomizer(island, {spot.x, spot.z});
    for (const Resource kind : kinds) {
        choice.allObjects.push_back({AddResource(island, kind, spot).GetNode()});
    }
}

void MakeOccasional(Island& island, SceneObjectBeh& object, int percent) {
    const Vec3 place = object.GetNode().GetPosition();
    auto& choice = AddRandomizer(island, {place.x, place.z});
    choice.allObjects = {{object.GetNode()}};
    // The component takes the chance of absence: 30 percent here becomes 70 there. `percent` is
    // meant to run from 0 to 100.
    choice.chanceToTurnEverythingOff = 100 - percent;
}

void PlaceBySea(Island& island, const std::string& seaId, const Prop& there, const Prop& elsewhere,
                Spot spot) {
    SceneNode& local = island.Place(there, spot);
    SceneNode& usual = island.Place(elsewhere, spot);
    auto& inOtherSeas = AddRandomizer(island, {spot.x, spot.z});
    // Both models stand at the spot, and each list names both, with 1 for the one to show and 0
    // for the other. The second randomizer, on the same node, reverses the weights and is tied to
    // the sea.
    inOtherSeas.allObjects = {{usual, 1}, {local, 0}};
    auto& inThatSea = inOtherSeas.GetNode().AddComponent<IslandEnvironmentRandomizer>();
    inThatSea.locationConfig = ConfigOf<assets::LocationConfig>(seaId);
    inThatSea.allObjects = {{local, 1}, {usual, 0}};
}

void OverrideLoot(SceneObjectBeh& object, const std::string& seaId, const std::string& lootId) {
    // Adds to the list, so repeated calls can cover several seas.
    object.GetNode().GetOrAddComponent<LocationLootOverride>().locationOverrides.push_back(
        {ConfigOf<assets::LocationConfig>(seaId), ConfigOf<assets::ResourcesLootConfig>(lootId)});
}

} // namespace tide
