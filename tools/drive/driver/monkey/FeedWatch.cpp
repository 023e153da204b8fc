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
        Owe({fmt::format("+ {}", count), item->name.GetValue()});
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
        _owed.clear();
        _wasHidden = true;
        return std::nullopt;
    }
    std::optional<std::string> unaccounted;
    std::set<const Component*> shown;
    for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>()) {
        shown.insert(entry);
        const auto* texts = entry->GetNode().GetComponent<BaseItem>();
        if (_shown.contains(entry) || !texts || !texts->text || !texts->text2) {
            continue;
        }
        const std::string count = texts->text->GetText();
        const std::string name = texts->text2->GetText();
        const auto owed = std::ranges::find_if(_owed, [&](const Line& line) {
            return line.count == count && (line.name.empty() || line.name == name);
        });
        if (owed != _owed.end()) {
            _owed.erase(owed);
        } else if (_wasHidden && !unaccounted) {
            unaccounted =
                fmt::format("\"{} {}\" came in with no pick-up since the HUD last showed", count, name);
        }
    }
    _shown = std::move(shown);
    return unaccounted;
}

} // namespace tide
