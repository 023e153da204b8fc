#pragma once

#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/ItemInfo.h"

#include <memory>
#include <optional>

namespace tide {

class BaseItem;
class IItem;
class Sprite;
class SteamEngineCollectorView;
class Value;
struct ItemSelectedArgs;

/// The place for one part of the engine, which takes the stacks that are dropped on it. Its node carries a
/// `BaseItem`, a `MyButton` and a `DropHandlerBeh`.
class SteamEngineCollectorSlot final : public Component {
public:
    Link<Sprite> bgGreen{this, "bgGreen"};
    Link<Sprite> bgRed{this, "bgRed"};
    /// Shown while the selected stack is its part.
    Link<Sprite> canReceveItemBg{this, "canReceveItemBg"};

    void Init(const models::Ingredient& part, std::shared_ptr<records::ItemSlot> itemSlot,
              SteamEngineCollectorView& owner);
    void Refresh();
    void Highlight(bool canReceive);

    [[nodiscard]] bool IsFull() const { return _part && GetCount() >= _part->GetAmount(); }
    /// Null before `Init`.
    [[nodiscard]] const models::ItemModel* GetPartItem() const { return _part ? _part->GetModel() : nullptr; }
    /// From 0 to 1.
    [[nodiscard]] float GetProgress() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] int GetCount() const;
    void OnClick();
    void OnItemDropped(const Component& sender, const IItem& item);
    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);

    Ref<BaseItem> _baseItem;
    Ref<SteamEngineCollectorView> _owner;
    std::optional<ItemInfoDefault> _part;
    std::shared_ptr<records::ItemSlot> _itemSlot;
};

} // namespace tide
