#include "drive/driver/monkey/FeedWatch.h"

#include "content/screens/shop/ShopScreens.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/records/Quests.h"
#include "game/startup/WinSplash.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/BaseItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tide {

namespace {

bool IsFeedListening() {
    const auto* feed = Scenes::FindComponent<LootViewManagerBeh>();
    return feed && feed->IsActiveAndEnabled();
}

/// Whether a splash hides the HUD with its whole cover, from the moment it loads until it begins to fade.
bool IsUnderTheSplash() {
    const auto* splash = Scenes::FindComponent<WinSplash>();
    return splash && splash->canvasGroup && splash->canvasGroup->alpha >= 1;
}

/// The notices with which a shop lot or an offer reports a purchase, once it has given.
bool IsPurchaseNotice(const Value& setup) {
    const auto* config = setup.As<const PopupConfig>();
    return config && std::ranges::any_of(
                         std::array{shop_asset::PURCHASED_POPUP, shop_asset::OFFER_RECEIVED_POPUP,
                                    shop_asset::CHECK_MAIL_POPUP, shop_asset::PART_MAILED_POPUP},
                         [config](const char* notice) { return config == Assets::Get<PopupConfig>(notice); });
}

/// The longest a line waits for room while the feed shows others: the two shown leave one by one, each after
/// its time and, beside another, a slide longer.
double LongestWaitForALine(const LootViewManagerBeh& feed) {
    constexpr double SLACK_SECONDS = 1;
    return LootViewBeh::DISPLAY_TIME + 2 * feed.moveDuration + SLACK_SECONDS;
}

} // namespace

void FeedWatch::Follow() {
    _owed.clear();
    _unheard.clear();
    _toldOnReturn.clear();
    _shown.clear();
    _wasHidden = false;
    _stillSeconds = 0;
    GlobalEvents::Inventory().ItemPickedUp.AddUnique({this, &FeedWatch::OnItemPickedUp});
    GlobalEvents::Inventory().ItemNotPickedUp.AddUnique({this, &FeedWatch::OnItemNotPickedUp});
    GlobalEvents::Ui().OpenWindow.AddUnique({this, &FeedWatch::OnWindowRequested});
    GlobalEvents::Production().NewItemCrafted.AddUnique({this, &FeedWatch::OnItemCrafted});
    GlobalEvents::Quests().QuestWasClaimed.AddUnique({this, &FeedWatch::OnQuestClaimed});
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

void FeedWatch::OnWindowRequested(WindowType /*type*/, const Value& setup) {
    if (IsPurchaseNotice(setup)) {
        std::ranges::move(_unheard, std::back_inserter(_toldOnReturn));
        _unheard.clear();
    }
}

void FeedWatch::OnItemCrafted(const models::RecipeModel* recipe, int /*count*/) {
    if (recipe) {
        TellOnReturn([recipe](const models::ItemModel* item) { return item == recipe->item.Get(); });
    }
}

void FeedWatch::OnQuestClaimed(const std::shared_ptr<records::QuestData>& quest, bool /*autoClaim*/) {
    const models::QuestModel* model = quest ? quest->GetQuestModel() : nullptr;
    if (model) {
        TellOnReturn([model](const models::ItemModel* item) {
            return std::ranges::any_of(model->reward,
                                       [item](const auto& part) { return part.item.Get() == item; });
        });
    }
}

void FeedWatch::TellOnReturn(const std::function<bool(const models::ItemModel*)>& isGiven) {
    if (IsFeedListening()) {
        return;
    }
    const auto isOfIt = [&isGiven](const Line& line) { return isGiven(line.item); };
    std::ranges::copy_if(_unheard, std::back_inserter(_toldOnReturn), isOfIt);
    std::erase_if(_unheard, isOfIt);
}

void FeedWatch::Owe(Line line) {
    if (!IsFeedListening()) {
        _unheard.push_back(std::move(line));
        return;
    }
    if (_owed.empty()) {
        _stillSeconds = 0;
    }
    _owed.push_back(std::move(line));
}

std::optional<std::string> FeedWatch::FindUnaccountedLine() {
    // What the hidden feed did not hear, and no purchase, craft or claim gave, is not told.
    _unheard.clear();
    // The lines shown as the HUD went away are still those lines when it comes back, and those still owed
    // then are told after it.
    if (!IsFeedListening()) {
        SettleHiddenLines();
        ForgetReturnedEntries();
        _wasHidden = true;
        _hasBroughtIn = false;
        return std::nullopt;
    }
    // What was given behind a window comes first, handed to the feed before anything that came since.
    _owed.insert(_owed.begin(), _toldOnReturn.begin(), _toldOnReturn.end());
    _toldOnReturn.clear();
    std::optional<std::string> unaccounted;
    std::set<const Component*> shown;
    _hasBroughtIn = false;
    // A line is not seen while a splash's whole cover lies over it: it is new when the cover lifts.
    const bool isCovered = IsUnderTheSplash();
    for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>()) {
        if (isCovered) {
            if (_shown.contains(entry)) {
                shown.insert(entry);
            }
            continue;
        }
        shown.insert(entry);
        const std::optional<Line> line = ReadLine(*entry);
        _hasBroughtIn |= !_shown.contains(entry) && line;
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

std::optional<std::string> FeedWatch::FindLineNeverShown(double frameSeconds) {
    const auto* feed = Scenes::FindComponent<LootViewManagerBeh>();
    // Under a splash's cover the lines owed wait for it to lift.
    if (!feed || !IsFeedListening() || _owed.empty() || _hasBroughtIn || IsUnderTheSplash()) {
        _stillSeconds = 0;
        return std::nullopt;
    }
    _stillSeconds += frameSeconds;
    if (_stillSeconds <= LongestWaitForALine(*feed)) {
        return std::nullopt;
    }
    const Line& first = _owed.front();
    std::string found = fmt::format("\"{} {}\" and {} more owed, the feed still for {:.1f} s", first.count,
                                    first.item ? first.item->name.GetValue() : std::string("(no room)"),
                                    _owed.size() - 1, _stillSeconds);
    _owed.clear();
    _stillSeconds = 0;
    return found;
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

void FeedWatch::ForgetReturnedEntries() {
    const auto* feed = Scenes::FindComponent<LootViewManagerBeh>(Search::IncludeInactive);
    std::set<const Component*> onTheFeed;
    for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>(Search::IncludeInactive)) {
        const SceneNode& node = entry->GetNode();
        if (feed && node.IsActiveSelf() && node.IsWithin(feed->GetNode())) {
            onTheFeed.insert(entry);
        }
    }
    std::erase_if(_shown, [&](const Component* entry) { return !onTheFeed.contains(entry); });
}

} // namespace tide
