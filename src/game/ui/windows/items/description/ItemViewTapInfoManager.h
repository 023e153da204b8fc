#pragma once

#include "engine/base/Value.h"
#include "game/core/GameBeh.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/hero/HeroEnums.h"

#include <map>
#include <vector>

namespace tide {

class BaseItem;
class GameProfile;
class IItem;
class IItemInfo;
class Image;
class ItemDescriptionView;
class Template;
class Text;
class TouchInputBeh;

/// Shows the description panel below it for the item that the player touches, compared with what the hero
/// wears, and clears the selection at a touch on nothing. The panel follows the slot of the touched item: it
/// is drawn again when the slot changes, and the selection is cleared when the slot is emptied. A press that
/// begins a drag or a long tap shows the pressed item; once it is over, the panel goes back to the chosen
/// one. A stack chosen in a window is let go as the window closes.
class ItemViewTapInfoManager final : public GameBeh {
public:
    /// One thing that recycling the item gives: a `BaseItem`.
    Ref<Template> itemTemplate;
    Link<SceneNode> itemsParent{this, "itemsParent"};
    /// What to do with the bag's items, told while no item is described.
    Link<SceneNode> hint{this, "hint"};

    /// Colours each of the item's stats by whether it is a gain.
    void SetStatusTextColor(const IItemInfo& itemInfo);
    /// The slot's item that the panel describes, or null while it is hidden or describes no slot.
    [[nodiscard]] const IItem* GetShownItem() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The description, or the hint in its place.
    void ShowDescription(bool isShown);
    /// As the panel closes with its window, the stack chosen in it is chosen no more.
    void LetGoOfChosenStack();
    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    void Describe(const IItemInfo& info);
    void OnSlotUpdated();
    void OnPressEnded();
    void OnFingerDownOnUi(const std::vector<SceneNode*>& hits, Vec2 position);
    [[nodiscard]] const models::ItemModel* FindComparisonItem(const models::ItemModel& item) const;
    void ShowItems(const IItemInfo& itemInfo);
    void AddOutput(const models::ItemActionRecycling& recycling);

    Ref<TouchInputBeh> _touchInputBeh;
    Ref<GameProfile> _gameProfile;
    Ref<ItemDescriptionView> _itemDescription;
    Value _shown; ///< The sender of the selection that the panel shows.
    Ref<Image> _shownImage;
    Value _chosen; ///< The sender of the last selection that chose its item, as a tap does.
    ItemSelectedArgs _chosenArgs;
    std::vector<Ref<BaseItem>> _baseItems;
    std::map<HeroStatType, Ref<Text>> _statusTextDict;
};

} // namespace tide
