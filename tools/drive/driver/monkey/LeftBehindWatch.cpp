/*
 * Joins what is heard during a frame with what the scene shows after it. The first item that finds
 * no room makes a stock of the loots each object still holds, and FindLootLost compares it with a
 * second stock once the frame is over. Swings are judged by the room noted as they began, and
 * blows by each resource's hits since the last look. Both FindLootLost and
 * FindBlowStruckTowardNoRoom must run every frame, or their figures span several.
 */
#include "drive/driver/monkey/LeftBehindWatch.h"

#include "drive/driver/monkey/Census.h"
#include "engine/inject/Context.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/ConfigAssets.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/world/containers/DroppedLootObject.h"
#include "game/world/resources/ResourcesSceneObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

/// How many loots an object with so many hits left still gives.
int CountLoots(const ResourcesSceneObject& resource, int hits) {
    // Rounded up, as a loot partly worked for is still to come: at 3 hits a loot, 7 hits left give
    // (7 + 2) / 3 = 3 loots, and 6 give 2. At least 1 is used, to keep the division valid.
    const int hitsPerLoot = resource.lootConfig ? std::max(1, resource.lootConfig->hitsPerLoot) : 1;
    return (hits + hitsPerLoot - 1) / hitsPerLoot;
}

int CountLootsLeft(const ResourcesSceneObject& resource) {
    const int hitsPerLoot = resource.lootConfig ? resource.lootConfig->hitsPerLoot : 0;
    // An object already collected holds nothing, whatever its hits say, and one without a positive
    // number of hits per loot is counted as holding none.
    if (resource.GetState() == SceneObjectState::Collected || hitsPerLoot <= 0) {
        return 0;
    }
    return CountLoots(resource, resource.GetCurrentHP());
}

bool IsSwinging() {
    const auto* monitor = Context::GetProjectContainer().TryResolve<PlayerInteractionMonitor>();
    return monitor && (monitor->IsChoppingInProgress() || monitor->IsMiningInProgress() ||
                       monitor->IsDiggingInProgress());
}

} // namespace

void LeftBehindWatch::Follow() {
    _wounds.clear();
    _stockBefore.reset();
    _leftBehind.clear();
    _swungForNothing.reset();
    _hadRoomAtTheSwing = false;
    GlobalEvents::Inventory().ItemNotPickedUp.AddUnique({this, &LeftBehindWatch::OnItemNotPickedUp});
    // The old subscription is let go before the new one is made, so that a second run does not
    // hear each swing twice.
    _startToken.Dispose();
    _startToken = MessageHub::Subscribe<InteractionStarted>({this, &LeftBehindWatch::OnInteractionStarted});
}

void LeftBehindWatch::OnInteractionStarted(const InteractionStarted& started) {
    // A target that is no resource gives null here and counts as having had no room.
    auto* resource = dynamic_cast<ResourcesSceneObject*>(started.content.target.Get());
    _hadRoomAtTheSwing = resource && resource->HasRoomForItsYield();
}

/// Heard before the object that gave the loot counts it given.
void LeftBehindWatch::OnItemNotPickedUp(const models::ItemModel* item, int count) {
    // Only the first such item of the frame takes the stock; a later one would find objects that
    // have already counted their loot as given.
    if (!_stockBefore) {
        _stockBefore = TakeStock();
    }
    _leftBehind += fmt::format("{}{} {}", _leftBehind.empty() ? "" : ", ", count, DescribeItem(item));
    // Room that was there as the swing began excuses it, even if the pockets filled since. The
    // first find is kept until it is collected.
    if (IsSwinging() && !_hadRoomAtTheSwing && !_swungForNothing) {
        _swungForNothing =
            fmt::format("{} {} found no room as the blow was swung", count, DescribeItem(item));
    }
}

std::optional<std::string> LeftBehindWatch::FindBlowSwungForNothing() {
    // The room noted belongs to one swing only, so it is dropped once no tool is in use.
    if (!IsSwinging()) {
        _hadRoomAtTheSwing = false;
    }
    return std::exchange(_swungForNothing, std::nullopt);
}

std::vector<LeftBehindWatch::Stock> LeftBehindWatch::TakeStock() {
    std::vector<Stock> stock;
    for (ResourcesSceneObject* resource : Scenes::FindComponents<ResourcesSceneObject>()) {
        stock.push_back({resource, CountLootsLeft(*resource)});
    }
    for (DroppedLootObject* bundle : Scenes::FindComponents<DroppedLootObject>()) {
        // A bundle is a single loot until it is collected.
        stock.push_back({bundle, bundle->GetState() == SceneObjectState::Collected ? 0 : 1});
    }
    return stock;
}

std::optional<std::string> LeftBehindWatch::FindLootLost() {
    if (!_stockBefore) {
        return std::nullopt;
    }
    // Both records are emptied whatever the outcome, so that the next frame starts its own.
    const std::vector<Stock> before = *std::exchange(_stockBefore, std::nullopt);
    const std::string leftBehind = std::exchange(_leftBehind, {});
    std::string spent;
    for (const Stock& now : TakeStock()) {
        const auto was = std::ranges::find(before, now.object, &Stock::object);
        // Only objects present in both stocks are compared: one that appeared or left the scene
        // between them is passed over.
        if (was != before.end() && now.loots < was->loots) {
            spent += fmt::format("{}{}", spent.empty() ? "" : ", ", now.object->GetNode().GetPath());
        }
    }
    if (spent.empty()) {
        return std::nullopt;
    }
    return fmt::format("{} gave up a loot as {} found no room", spent, leftBehind);
}

} // namespace tide

namespace tide {

std::optional<std::string> LeftBehindWatch::FindBlowStruckTowardNoRoom() {
    std::vector<Wounds> wounds;
    std::string struck;
    for (ResourcesSceneObject* resource : Scenes::FindComponents<ResourcesSceneObject>()) {
        const Wounds now{resource, resource->GetCurrentHP()};
        // At 3 hits a loot, a blow from 6 hits to 5 leaves 2 loots both before and after, so it
        // brought nothing up and is judged; one from 4 to 3 goes from 2 loots to 1 and is not.
        const auto was = std::ranges::find(_wounds, now.resource, &Wounds::resource);
        // A blow that brings up a loot may leave the pockets full for the next: only the others are judged.
        const bool isStruckForNothing = was != _wounds.end() && now.hits < was->hits &&
                                        CountLootsLeft(*resource) == CountLoots(*resource, was->hits);
        if (isStruckForNothing && !resource->HasRoomForItsYield()) {
            struck += fmt::format("{}{} (hits {} to {})", struck.empty() ? "" : ", ",
                                  resource->GetNode().GetPath(), was->hits, now.hits);
        }
        wounds.push_back(now);
    }
    // Replaced whole each time, which drops resources that are gone. The first look after Follow
    // has nothing to compare with and so finds nothing.
    _wounds = std::move(wounds);
    if (struck.empty()) {
        return std::nullopt;
    }
    return fmt::format("{} took a blow that brought nothing up while its loot had no room", struck);
}

} // namespace tide
