#pragma once

#include "engine/inject/Context.h"
#include "game/core/GameBeh.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"
#include "game/ui/windows/items/slots/ItemSlotBeh.h"

#include <vector>

namespace tide {

class GameProfile;
class Template;
class UseInfoDiscardButtonsView;

/// The grids of the hero's pockets and backpack, filled up with the places that are still to be gained.
class InventoryView final : public GameBeh {
public:
    static constexpr int BACKPACK_PLACES = 15;

    Link<SceneNode> pockets{this, "pockets"};
    Link<SceneNode> backpack{this, "backpack"};
    Link<Template> lockedItem{this, "lockedItem"};
    /// Its button calls `OnAddNewSlot`.
    Link<Template> addSlotItem{this, "addSlotItem"};
    Link<Template> backPackGhostSlot{this, "backPackGhostSlot"};

    void Draw();
    void Clear();
    /// Offers an advertisement for one more pocket.
    void OnAddNewSlot();
    void LockForExchange(bool setLocked);

private:
    void Construct(Container& container) override;
    void OnCreate() override { Clear(); }
    void OnEnable() override;
    void OnDisable() override;

    void AddPocket();
    void DrawPockets();
    void DrawBackpack();
    void DrawSlots(SceneNode& grid, const records::Inventory& inventory);

    Ref<ItemSlotBeh::Factory> _itemSlotFactory;
    const models::GameConfig* _gameConfig = nullptr;
    Ref<GameProfile> _gameProfile;
    std::vector<MessageToken> _tokens;
    Ref<UseInfoDiscardButtonsView> _useInfoDiscardButtonsView;
};

/// Binds the pool of slot views, for a window that draws slots.
class InventoryViewInstaller final : public Installer {
public:
    Link<Template> slotTemplate{this, "slotTemplate"};
    int inititalPoolSize = 10;

    void Install(Container& container) override;
};

} // namespace tide
