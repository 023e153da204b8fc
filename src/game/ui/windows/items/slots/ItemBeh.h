/*
 * Declares the view of a carried item, which reads its stack through the slot on its parent node
 * and reports touches as UI events.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/items/slots/IItem.h"

namespace tide {

class BaseItem;
class Image;
class SelectableItemBeh;

/// The item inside a slot of an inventory or a storage.
class ItemBeh final : public Component, public IItem {
public:
    static constexpr Color PROGRESS_COLOR_DURABILITY = Color::Hex(0x30EE23);
    static constexpr Color PROGRESS_COLOR_WATER{0, 1, 1, 1};

    // The bar and the blueprint mark may be left unset, and drawing then skips them.
    Ref<Image> progress;
    Ref<SceneNode> progressObject;
    /// Carries the `ISlot`.
    Link<SceneNode> parentSlot{this, "parentSlot"};
    Ref<Image> blueprintIcon;

    [[nodiscard]] std::shared_ptr<records::ItemSlot> GetItemSlotData() const override;
    void Refresh() override;
    void OnLongTap() override;
    // This is what lets the use, information and discard buttons act on the item.
    [[nodiscard]] bool IsEquipped() const override { return false; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DrawDurability();
    void DrawPicture();
    void OnSelected(const Component& sender, bool isSelected);
    // Sends the picture, this view and its slot, so that listeners can tell which stack was
    // touched.
    void AnnounceSelection();
    void EndPress(const Component& sender);

    // Asked anew for its data at each call, because a pooled slot view can be given another slot.
    Ref<ISlot> _slotBeh;
    Ref<SelectableItemBeh> _selectableItem;
    Ref<BaseItem> _baseItem;
};

} // namespace tide
