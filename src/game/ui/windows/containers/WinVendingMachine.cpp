/*
 * Lists the slots of a vending machine, lets the player select one and buys it. ShowWindow stores
 * the scene object and its config, then ShowSlots builds a view for each slot, the first of which
 * becomes the selection. Selecting and buying both end in Refresh, which redraws the button, the
 * price and the sold mark from the current state. Apart from this, OnUpdate counts down to the
 * next rewrite of the reset timer.
 */
#include "game/ui/windows/containers/WinVendingMachine.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "engine/text/FormatText.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/world/VendingMachineExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/containers/VendingMachineSceneObject.h"
#include "game/world/objects/IslandSceneManager.h"

namespace tide {

namespace {

constexpr Color SOLD_COLOR{0.5f, 0.5f, 0.5f, 1};

} // namespace

bool WinVendingMachine::ShowWindow(const Value& setup) {
    auto* machine = setup.As<VendingMachineSceneObject>();
    if (!machine || !WinBase::ShowWindow(setup)) {
        return false;
    }
    _sceneObject = machine;
    _vendingMachine = machine->GetConfig();
    headerText->SetText(machine->GetObjectName());
    // Comes after both assignments, as building the views reads the slots from the config and the
    // sold state from the scene object.
    ShowSlots();
    machineImage->SetImage(machine->spriteName);
    return true;
}

void WinVendingMachine::Construct(Container& container) {
    _itemSlotFactory = container.Resolve<VendingItemBeh::Factory>();
    _inventoryController = container.Resolve<InventoryController>();
}

void WinVendingMachine::OnCreate() {
    WinBase::OnCreate();
    buyButton->onClick.Add({this, &WinVendingMachine::BuyClicked});
}

void WinVendingMachine::OnUpdate() {
    // With frames of 0.4 seconds the count goes from 1 to 0.6, 0.2 and -0.2; the third frame
    // rewrites the text and UpdateTimer starts again from 1.
    _nextTimerUpdate -= Time::GetDelta();
    if (_nextTimerUpdate <= 0) {
        UpdateTimer();
    }
}

void WinVendingMachine::ShowSlots() {
    // Cleared first, because CreateView selects a view only while nothing is selected. With no
    // slots the price stays empty and the button unusable.
    _selected = nullptr;
    price->SetEmpty();
    buyButton->SetInteractable(false);
    TransformExtensions::RemoveChildren(*slotsContainer);
    if (_vendingMachine) {
        TransformExtensions::Fill(
            *slotsContainer,
            _vendingMachine->slots.Get(), [this](Slot slot) -> auto& { return CreateView(slot); });
    }
}

VendingItemBeh& WinVendingMachine::CreateView(Slot slot) {
    VendingItemBeh& view = _itemSlotFactory->Create(slot->reward);
    // Assigned rather than added, so a view that is used again does not also answer for an earlier
    // slot.
    view.onClicked = {this, [this, &view, slot] { OnSlotSelected(view, slot); }};
    view.SetSoldVisible(WasItemSold(slot));
    if (!_selected) {
        OnSlotSelected(view, slot);
    }
    return view;
}

void WinVendingMachine::OnSlotSelected(VendingItemBeh& view, Slot slot) {
    if (_selected) {
        _selected->ResetBg();
    }
    _selected = view;
    _selectedSlot = slot;
    view.SetBg(defaultBg.Get());
    Refresh();
}

void WinVendingMachine::Refresh() {
    // At a price of 5 with 3 held, the text reads 3/5 and is marked short, and the button is pale
    // but usable. Once the slot is sold, the shortage no longer counts: the button is disabled and
    // the text takes SOLD_COLOR.
    const bool isSold = WasItemSold(_selectedSlot);
    const models::Ingredient& cost = _selectedSlot->price;
    const int held = _inventoryController->GetTotalItemsCountAvailableToTake(cost.item);
    const bool isShort = held < cost.count;
    buyButton->SetInteractable(!isSold);
    // As the craft window's: short of the price, the button stays usable but is drawn pale, as the red price
    // beside it says why.
    buyButton->GetNode().GetOrAddComponent<CanvasGroup>().greyscale = !isSold && isShort;
    _selected->SetSoldVisible(isSold);
    price->SetImage(ItemModelExtension::GetIconName(cost.item, cost.count));
    price->SetText(FormatText("{0}/{1}", held, cost.count));
    price->ShowTextShort(!isSold && isShort, isSold ? SOLD_COLOR : Color::White());
}

void WinVendingMachine::BuyClicked() {
    if (_selected && _sceneObject && _sceneObject->BuySlot(_selectedSlot)) {
        ErrorsHandler::LogError(this, "Msg/VENDING_BUYING_SUCCESS");
        Refresh();
    }
}

void WinVendingMachine::UpdateTimer() {
    _nextTimerUpdate = TIMER_UPDATE;
    resetTimer->SetText(TimeFormatter::GetTimeString(IslandSceneManager::GetTimeTillReset()));
}

bool WinVendingMachine::WasItemSold(Slot slot) const {
    // Without a scene object each slot counts as sold, so the button stays disabled. The sold
    // state is asked for by the slot's index in the config.
    return !_sceneObject || _sceneObject->WasItemSold(GetSlotIndex(slot));
}

int WinVendingMachine::GetSlotIndex(Slot slot) const {
    return VendingMachineExtension::GetSlotIndex(*_vendingMachine, slot);
}

void VendingMachineWndInstaller::Install(Container& container) {
    container.Bind<VendingItemBeh::Factory>(PoolSettings{itemTemplate.Get(), poolSize});
}

} // namespace tide
