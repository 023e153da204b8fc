#include "game/ui/hud/feeds/LootViewManagerBeh.h"

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/records/Inventory.h"

#include <algorithm>
#include <utility>

namespace tide {

void LootViewManagerBeh::ShowMessageForItem(std::shared_ptr<records::ItemInSlot> item) {
    if (item && item->GetItem() && item->GetCount() != 0) {
        _itemsQueue.push(std::move(item));
    }
    TryShowNext();
}

void LootViewManagerBeh::Construct(Container& container) {
    _factory = container.Resolve<LootViewBeh::Factory>();
}

void LootViewManagerBeh::OnEnable() {
    GlobalEvents::Inventory().ItemPickedUp.Add({this, &LootViewManagerBeh::OnItemPickedUp});
    GlobalEvents::Inventory().ItemNotPickedUp.Add({this, &LootViewManagerBeh::OnItemNotPickedUp});
    for (const Ref<LootViewBeh>& entry : _activeItems) {
        entry->ResumeTime();
    }
    // What waited as the HUD went, and then what was handed over while it was hidden, is told as it comes
    // back, as many lines at once as ever.
    for (std::size_t shown = 0; shown < MAX_ACTIVE_ITEMS; ++shown) {
        TryShowNext();
    }
}

void LootViewManagerBeh::OnStart() {
    TransformExtensions::UnparentChildren(&GetNode());
}

void LootViewManagerBeh::OnDisable() {
    GlobalEvents::Inventory().ItemPickedUp.Remove({this, &LootViewManagerBeh::OnItemPickedUp});
    GlobalEvents::Inventory().ItemNotPickedUp.Remove({this, &LootViewManagerBeh::OnItemNotPickedUp});
    // Lines still waiting keep their place. One brought in during this very frame was never drawn: its time
    // starts once it is.
    if (_broughtInFrame == Time::GetFrameCount()) {
        for (const Ref<LootViewBeh>& entry : _broughtIn) {
            if (entry) {
                entry->HoldTime();
            }
        }
    }
}

namespace {

std::shared_ptr<records::ItemInSlot> MakeLine(const models::ItemModel* item, int count) {
    auto stack = records::ItemInSlot::Instantiate();
    stack->SetItem(item);
    stack->SetCount(count);
    return stack;
}

} // namespace

void LootViewManagerBeh::OnItemPickedUp(const models::ItemModel* item, int count) {
    ShowMessageForItem(MakeLine(item, count));
}

void LootViewManagerBeh::OnItemTimeExpired(LootViewBeh& entry) {
    entry.ItemTimeExpired.Remove({this, &LootViewManagerBeh::OnItemTimeExpired});
    // A whole row up, in step with the entry that rises into its place.
    entry.Discard(entry.GetY() + entry.GetSize().y + spasing, moveDuration);
    std::erase(_activeItems, Ref(entry));
    TryShowNext();
}

void LootViewManagerBeh::TryShowNext() {
    if (!GetNode().IsActiveInHierarchy() || _activeItems.size() >= MAX_ACTIVE_ITEMS || _itemsQueue.empty()) {
        return;
    }
    const bool isJoining = !_activeItems.empty();
    MakeRoom();
    const auto item = std::move(_itemsQueue.front());
    _itemsQueue.pop();
    TransformExtensions::CreateAndAdd(
        GetNode(), item, [this](const auto& stack) -> auto& {
            return *_activeItems.emplace_back(_factory->Create(*stack));
        });
    _activeItems.back()->ItemTimeExpired.Add({this, &LootViewManagerBeh::OnItemTimeExpired});
    if (_broughtInFrame != Time::GetFrameCount()) {
        _broughtInFrame = Time::GetFrameCount();
        _broughtIn.clear();
    }
    _broughtIn.emplace_back(_activeItems.back());
    // Beside an entry that rises a row, the newcomer rises a row too, so that the two never meet.
    LootViewBeh& newcomer = *_activeItems.back();
    newcomer.MoveTo(0, isJoining ? -(newcomer.GetSize().y + spasing) : -moveDistance, moveDuration);
    // Entries that come together leave one by one, each when the one before has slid away.
    for (const Ref<LootViewBeh>& other : _activeItems) {
        if (other != &newcomer && newcomer.TimeLeft() < other->TimeLeft() + moveDuration) {
            newcomer.ShowFor(other->TimeLeft() + moveDuration);
        }
    }
}

void LootViewManagerBeh::MakeRoom() {
    if (!_activeItems.empty()) {
        LootViewBeh& oldest =
            *std::ranges::min(_activeItems, {}, [](const auto& entry) { return entry->TimeLeft(); });
        oldest.MoveTo(oldest.GetSize().y + spasing, oldest.GetY(), moveDuration);
    }
}

PickUpsForTheFeed::PickUpsForTheFeed() {
    GlobalEvents::Inventory().ItemPickedUp.Add({this, &PickUpsForTheFeed::OnItemPickedUp});
}

PickUpsForTheFeed::~PickUpsForTheFeed() {
    GlobalEvents::Inventory().ItemPickedUp.Remove({this, &PickUpsForTheFeed::OnItemPickedUp});
    if (auto* feed = Scenes::FindComponent<LootViewManagerBeh>(Search::IncludeInactive)) {
        for (auto& line : _lines) {
            feed->ShowMessageForItem(std::move(line));
        }
    }
}

void PickUpsForTheFeed::OnItemPickedUp(const models::ItemModel* item, int count) {
    // A feed that is showing hears them itself.
    const auto* feed = Scenes::FindComponent<LootViewManagerBeh>(Search::IncludeInactive);
    if (feed && !feed->IsActiveAndEnabled()) {
        _lines.push_back(MakeLine(item, count));
    }
}

void LootViewInstaller::Install(Container& container) {
    container.Bind<LootView>().Transient();
    container.Bind<LootViewBeh::Factory>(
        PoolSettings{lootViewTemplate.Get(), lootViewItemsPoolSize, "LootView"});
}

} // namespace tide
