#pragma once

#include "engine/inject/Context.h"
#include "game/data/models/ModelsFwd.h"
#include "game/ui/hud/feeds/LootViewBeh.h"

#include <queue>

namespace tide {

class Template;

/// The pick-up feed: lists the items that arrive or find no room, two at a time, while the HUD shows.
class LootViewManagerBeh final : public Component {
public:
    static constexpr std::size_t MAX_ACTIVE_ITEMS = 2;

    float moveDistance = 50;
    float moveDuration = 0.3f; ///< Seconds.
    float spasing = 20;

    /// An empty stack is ignored.
    void ShowMessageForItem(std::shared_ptr<records::ItemInSlot> item);

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnItemPickedUp(const models::ItemModel* item, int count);
    void OnItemNotPickedUp(const models::ItemModel* item, int count) { OnItemPickedUp(item, -count); }
    void OnItemTimeExpired(LootViewBeh& entry);
    void TryShowNext();
    void MakeRoom();

    Ref<LootViewBeh::Factory> _factory;
    std::queue<std::shared_ptr<records::ItemInSlot>> _itemsQueue;
    std::vector<Ref<LootViewBeh>> _activeItems; ///< Oldest first.
    /// The entries brought in during the frame of that count.
    std::vector<Ref<LootViewBeh>> _broughtIn;
    std::int64_t _broughtInFrame = -1;
};

/// Lives while the player gets something behind a window that hides the HUD: a purchase gives its goods (the
/// loot inside its barrels too), a craft its product, a workstation what it made. The hidden feed does not
/// hear those pick-ups; this notes them and hands them to the feed, which tells them as the HUD comes back.
class PickUpsForTheFeed final : public Object {
public:
    PickUpsForTheFeed();
    ~PickUpsForTheFeed() override;

private:
    void OnItemPickedUp(const models::ItemModel* item, int count);

    std::vector<std::shared_ptr<records::ItemInSlot>> _lines;
};

/// Binds the pool of the feed's entries.
class LootViewInstaller final : public Installer {
public:
    Link<Template> lootViewTemplate{this, "lootViewTemplate"};
    int lootViewItemsPoolSize = 2;

    void Install(Container& container) override;
};

} // namespace tide
