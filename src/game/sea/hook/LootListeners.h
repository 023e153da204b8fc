#pragma once

#include "engine/base/Link.h"
#include "game/core/GameBeh.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/MessageToken.h"

namespace tide {

class FishingManager;
class HookManager;
class InventoryController;
class PlayerInteractionMonitor;
class PointerHandler;

/// While enabled, starts hooking for selected loot and fishing on request. Both managers are below its node.
class PlayerActionsListener final : public GameBeh {
private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLootSelected(const FloatingLootSelectedPayload& payload);
    void OnFishingRequested();

    MessageToken _token;
    Ref<HookManager> _hookManager;
    Ref<FishingManager> _fishingManager;
    Ref<PlayerInteractionMonitor> _monitor;
    Ref<InventoryController> _inventoryController;
};

/// While enabled, takes selected loot on the spot.
class TakeFloatingLootByHand final : public GameBeh {
public:
    Link<PointerHandler> handler{this, "handler"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Take(const FloatingLootSelectedPayload& payload);
};

/// Sizes the sphere on its node to the hook's range, once.
class HookingDetectorEnlarger final : public GameBeh {
private:
    void Construct(Container& container) override;
    void OnStart() override;

    Ref<InventoryController> _inventoryController;
};

} // namespace tide
