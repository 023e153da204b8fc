#pragma once

#include "engine/inject/Context.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/items/ItemIcon.h"

namespace tide {

class InventoryController;
class Text;
class VendingMachineSceneObject;

/// The wares of a vending machine, each sold once until the island resets. Its set-up is the
/// `VendingMachineSceneObject`.
class WinVendingMachine final : public WinBase {
public:
    /// Seconds between refreshes of the reset timer.
    static constexpr float TIMER_UPDATE = 1;

    Link<Text> headerText{this, "headerText"};
    Link<SceneNode> slotsContainer{this, "slotsContainer"};
    Link<BaseItem> machineImage{this, "machineImage"};
    Link<BaseItem> price{this, "price"};
    /// Behind the selected ware.
    Link<Sprite> defaultBg{this, "defaultBg"};
    Link<MyButton> buyButton{this, "buyButton"};
    Link<Text> resetTimer{this, "resetTimer"};

    bool ShowWindow(const Value& setup) override;

private:
    using Slot = const models::VendingSlot*;

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { UpdateTimer(); }
    void OnUpdate() override;

    void ShowSlots();
    VendingItemBeh& CreateView(Slot slot);
    void OnSlotSelected(VendingItemBeh& view, Slot slot);
    void Refresh();
    void BuyClicked();
    void UpdateTimer();
    [[nodiscard]] bool WasItemSold(Slot slot) const;
    [[nodiscard]] int GetSlotIndex(Slot slot) const;

    Ref<VendingItemBeh::Factory> _itemSlotFactory;
    Ref<InventoryController> _inventoryController;
    Ref<VendingMachineSceneObject> _sceneObject;
    const models::VendingMachine* _vendingMachine = nullptr;
    Ref<VendingItemBeh> _selected;
    Slot _selectedSlot = nullptr;
    float _nextTimerUpdate = 0;
};

/// Binds the pool of a vending machine's wares.
class VendingMachineWndInstaller final : public Installer {
public:
    Link<Template> itemTemplate{this, "itemTemplate"};
    int poolSize = 3;

    void Install(Container& container) override;
};

} // namespace tide
