#pragma once

#include "game/core/GameBeh.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class BaseItem;
class ConsumeController;
class CooldownView;
class GameProfile;
class InventoryManager;

/// Eats, drinks or applies what is in one quick pocket, with the warning that the bag's Use gives where what
/// it leaves behind would find no room. It is hidden while the pocket is empty.
class PocketButton final : public GameBeh {
public:
    static constexpr float COOLDOWN_SECONDS = 1;

    void Show(const std::shared_ptr<records::ItemSlot>& slot);
    void Hide() { GetNode().SetActive(false); }
    /// The pocket shown; null before the first.
    [[nodiscard]] const std::shared_ptr<records::ItemSlot>& GetSlot() const { return _item; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void Press();
    void Consume();

    Ref<ConsumeController> _consumeController;
    Ref<InventoryManager> _inventoryManager;
    Ref<BaseItem> _baseItem;
    Ref<CooldownView> _cooldownView;
    std::shared_ptr<records::ItemSlot> _item;
};

/// Gives the hero's quick pockets, in order, to the buttons below it.
class PocketButtonsManager final : public Component {
private:
    void Construct(Container& container) override;
    void OnStart() override;
    void Refresh();

    std::shared_ptr<records::Inventory> _equippedItems;
    std::vector<Ref<PocketButton>> _buttons;
};

} // namespace tide
