#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/hero/HeroEnums.h"

#include <map>
#include <vector>

namespace tide {

class BaseItem;
class GameProfile;
class IItemInfo;
class ItemDescriptionView;
class Template;
class Text;
class TouchInputBeh;
class Value;
struct ItemSelectedArgs;

/// Shows the description panel below it for the item that the player touches, compared with what the hero
/// wears, and clears the selection at a touch on nothing.
class ItemViewTapInfoManager final : public GameBeh {
public:
    /// One thing that recycling the item gives: a `BaseItem`.
    Ref<Template> itemTemplate;
    Link<SceneNode> itemsParent{this, "itemsParent"};

    /// Colours each of the item's stats by whether it is a gain.
    void SetStatusTextColor(const IItemInfo& itemInfo);

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    void OnFingerDownOnUi(const std::vector<SceneNode*>& hits, Vec2 position);
    [[nodiscard]] const models::ItemModel* FindComparisonItem(const models::ItemModel& item) const;
    void ShowItems(const IItemInfo& itemInfo);
    void AddOutput(const models::ItemActionRecycling& recycling);

    Ref<TouchInputBeh> _touchInputBeh;
    Ref<GameProfile> _gameProfile;
    Ref<ItemDescriptionView> _itemDescription;
    std::vector<Ref<BaseItem>> _baseItems;
    std::map<HeroStatType, Ref<Text>> _statusTextDict;
};

} // namespace tide
