#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class BaseItem;
class ILocalizationManager;
class InventoryController;
class MyButton;
class SelectableItemBeh;

/// What a workstation has finished. A tap takes as much of it as fits.
class WorkstationCraftedItemSlot final : public Component {
public:
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<SelectableItemBeh> selectableItem{this, "selectableItem"};

    /// Something was claimed.
    Event<> StatusChanged;
    /// Carries null when there is nothing to claim.
    Event<const std::shared_ptr<records::Workstation>&> SlotInitialized;

    void Init(std::shared_ptr<records::Workstation> workstation);
    void Refresh();
    /// None means the hero's own.
    void SetStorageToPutItems(std::vector<std::shared_ptr<records::Inventory>> inventories) {
        _currentStorageToPutItems = std::move(inventories);
    }

    [[nodiscard]] static bool HasActiveButtons(const records::Workstation& workstation);

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelected(const Component& sender, bool isSelected);
    void Claim();

    Ref<InventoryController> _inventoryController;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<records::Workstation> _workstation;
    std::vector<std::shared_ptr<records::Inventory>> _currentStorageToPutItems;
};

/// The buttons beside the finished items: one uses an item on the spot, one chooses where they are put.
class WorkstationUseInventoryButtonsView final : public Component {
public:
    Link<WorkstationCraftedItemSlot> completedSlot{this, "completedSlot"};
    Link<MyButton> useButton{this, "useButton"};
    Link<MyButton> inventoryButton{this, "inventoryButton"};

    Event<> StatusChanged;
    Event<const std::shared_ptr<records::Workstation>&> InventoryClicked;

    /// Null while nothing is finished.
    [[nodiscard]] const std::shared_ptr<records::Workstation>& GetWorkstation() const { return _workstation; }

private:
    void Construct(Container& container) override;
    void OnSlotInitialized(const std::shared_ptr<records::Workstation>& workstation);
    void Use();

    std::shared_ptr<records::Workstation> _workstation;
};

} // namespace tide
