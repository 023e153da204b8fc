#pragma once

#include "engine/scene/Component.h"
#include "game/ui/windows/items/slots/IItem.h"

namespace tide {

class BaseItem;
class DragHandlerBeh;
class GameProfile;
class Image;
class ItemSlotBeh;
class SelectableItemBeh;
class Sprite;
class Value;
struct ItemSelectedArgs;

/// What the hero wears or holds in one place. It lights up when the player touches an item that fits.
class EquipSlotBeh final : public Component, public IItem {
public:
    /// Into the hero's equipped items.
    int slotIndex = -1;
    /// The silhouette of an empty slot.
    Link<Sprite> defaultSprite{this, "defaultSprite"};
    Link<Sprite> canReceveItemBg{this, "canReceveItemBg"};
    Link<Sprite> normalBg{this, "normalBg"};
    Link<SceneNode> progressObject{this, "progressObject"};
    Link<Image> progress{this, "progress"};
    /// Takes the drops.
    Link<ItemSlotBeh> itemSlotBeh{this, "itemSlotBeh"};

    [[nodiscard]] std::shared_ptr<records::ItemSlot> GetItemSlotData() const override;
    void Refresh() override;
    void OnLongTap() override {}
    [[nodiscard]] bool IsEquipped() const override { return true; }
    void Highlight(bool fits);

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemTouched(const Value& sender, const ItemSelectedArgs& args);
    void OnSelected(const Component& sender, bool isSelected);

    Ref<GameProfile> _gameProfile;
    Ref<SelectableItemBeh> _selectableItem;
    Ref<BaseItem> _baseItem;
    Ref<DragHandlerBeh> _dragHandler;
};

} // namespace tide
