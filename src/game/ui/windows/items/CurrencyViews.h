#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/controls/Tooltips.h"

#include <memory>

namespace tide {

class BaseItem;
class IStatViewHandler;
class InventoryController;
class Text;

/// Follows the count in one of the hero's special slots, such as gold.
class CurrencyCounter : public GameBeh {
public:
    SlotType slotType = SlotType::Gold;

    /// Counts again and redraws.
    void InventoryChanged() { Refresh(GetAmountOfType(slotType)); }
    /// Null when the hero has no such slot.
    [[nodiscard]] std::shared_ptr<records::ItemSlot> GetData(SlotType type) const;
    [[nodiscard]] int GetAmountOfType(SlotType type) const;

protected:
    virtual void Refresh(int count) = 0;

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { InventoryChanged(); }
    void OnStart() override { InventoryChanged(); }

private:
    Ref<InventoryController> _inventoryController;
};

/// Writes the count into the `BaseItem` on its node.
class CurrencyItemBeh final : public CurrencyCounter {
private:
    void Construct(Container& container) override;
    void Refresh(int count) override;

    Ref<BaseItem> _baseItem;
};

/// A counter whose tooltip names and describes the currency.
class CurrencyItemView : public CurrencyCounter, public ITooltipInfo {
public:
    [[nodiscard]] std::string GetText() const override;
};

/// Writes the count into a text.
class CurrencyItemTextView final : public CurrencyItemView {
public:
    Link<Text> text{this, "text"};

private:
    void Refresh(int count) override;
};

/// Shows the hero's energy against its maximum, through the `IStatViewHandler` on its node.
class EnergyProgressView final : public CurrencyItemView {
public:
    EnergyProgressView() { slotType = SlotType::Energy; }

private:
    void OnCreate() override;
    void Refresh(int count) override;

    int _maxEnergy = 0;
    Ref<IStatViewHandler> _viewHandler;
};

} // namespace tide
