#include "drive/driver/monkey/FeedWatch.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/models/items/ItemModel.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/windows/items/BaseItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

bool IsFeedListening() {
    const auto* feed = Scenes::FindComponent<LootViewManagerBeh>();
    return feed && feed->IsActiveAndEnabled();
}

} // namespace

void FeedWatch::Follow() {
    _owed.clear();
    _shown.clear();
    _wasHidden = false;
    GlobalEvents::Inventory().ItemPickedUp.AddUnique({this, &FeedWatch::OnItemPickedUp});
    GlobalEvents::Inventory().ItemNotPickedUp.AddUnique({this, &FeedWatch::OnItemNotPickedUp});
}

void FeedWatch::OnItemPickedUp(const models::ItemModel* item, int count) {
    if (item && count > 0) {
        Owe({.count = fmt::format("+ {}", count), .item = item});
    }
}

void FeedWatch::OnItemNotPickedUp(const models::ItemModel* item, int count) {
    if (item && count != 0) {
        Owe({std::to_string(count), {}});
    }
}

void FeedWatch::Owe(Line line) {
    if (IsFeedListening()) {
        _owed.push_back(std::move(line));
    }
}

std::optional<std::string> FeedWatch::FindUnaccountedLine() {
    // The lines shown as the HUD went away are still those lines when it comes back.
    if (!IsFeedListening()) {
        SettleHiddenLines();
        _owed.clear();
        _wasHidden = true;
        return std::nullopt;
    }
    std::optional<std::string> unaccounted;
    std::set<const Component*> shown;
    for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>()) {
        shown.insert(entry);
        const std::optional<Line> line = ReadLine(*entry);
        if (_shown.contains(entry) || !line || Settle(*line)) {
            continue;
        }
        if (_wasHidden && !unaccounted) {
            unaccounted = fmt::format("\"{} {}\" came in with no pick-up since the HUD last showed",
                                      line->count, line->name);
        }
    }
    _shown = std::move(shown);
    return unaccounted;
}

std::optional<FeedWatch::Line> FeedWatch::ReadLine(const LootViewBeh& entry) {
    const auto* texts = entry.GetNode().GetComponent<BaseItem>();
    if (!texts || !texts->text || !texts->text2) {
        return std::nullopt;
    }
    return Line{texts->text->GetText(), texts->text2->GetText()};
}

bool FeedWatch::Settle(const Line& shown) {
    const auto owed = std::ranges::find_if(_owed, [&](const Line& heard) {
        return heard.count == shown.count && (!heard.item || heard.item->name.GetValue() == shown.name);
    });
    if (owed == _owed.end()) {
        return false;
    }
    _owed.erase(owed);
    return true;
}

/// A line that came in during the frame in which the HUD went away was never seen; it waits on the hidden
/// feed and comes back with the HUD, and is its pick-up's, which is owed only until now. The entries waiting
/// in the pool are not on the feed.
void FeedWatch::SettleHiddenLines() {
    const auto* feed = Scenes::FindComponent<LootViewManagerBeh>(Search::IncludeInactive);
    if (!feed || _owed.empty()) {
        return;
    }
    for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>(Search::IncludeInactive)) {
        const SceneNode& node = entry->GetNode();
        const std::optional<Line> line = ReadLine(*entry);
        if (!_shown.contains(entry) && node.IsActiveSelf() && node.IsWithin(feed->GetNode()) && line &&
            Settle(*line)) {
            _shown.insert(entry);
        }
    }
}

} // namespace tide
