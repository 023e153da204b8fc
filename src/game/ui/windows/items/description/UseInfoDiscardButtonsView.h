#pragma once

#include "game/core/GameBeh.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class IItem;
class MyButton;
class PopupConfig;
class Value;
struct ItemSelectedArgs;

/// The three buttons that act on the selected item.
class UseInfoDiscardButtonsView final : public GameBeh {
public:
    Link<MyButton> useButton{this, "useButton"};
    Link<MyButton> infoButton{this, "infoButton"};
    Link<MyButton> discardButton{this, "discardButton"};
    /// Asks before an item is thrown away.
    Link<PopupConfig> warningPopupConfig{this, "warningPopupConfig"};

    /// Locks all three.
    void Clear() { ItemSelected(nullptr); }
    void ItemSelected(IItem* item);
    [[nodiscard]] static bool CanUseItem(const records::ItemInSlot& stack);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    /// The use button's words: what it does, or, for a garment, how to put it on.
    void NameUse(const std::string& key);
    /// Any slot: a drag may have put another stack in the selected one.
    void OnSlotUpdated() { ItemSelected(_item.Get()); }
    void Use();
    void ShowInfo();
    void AskToDiscard();
    void Discard(const Ref<IItem>& item);

    Ref<IItem> _item;
};

} // namespace tide
