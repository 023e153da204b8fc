#pragma once

#include "game/raft/constructions/GameConstructionBeh.h"

namespace tide {

class ConsumeController;
class FlayingAwayNumber;
class ProductionController;
class RainCatcherManager;
class StatusController;

/// A construction that shows when it holds rainwater, and gives the hero a drink. A `FlayingAwayNumber` among
/// its children tells how much.
class RainCatcherBeh final : public GameConstructionBeh {
public:
    // Both are shown while there is water.
    Link<SceneNode> notificator{this, "notificator"};
    Ref<SceneNode> waterInCap;

    /// True until it is bound to a construction of the raft.
    [[nodiscard]] bool HaveWater() const;
    InventoryError Interact() override;

    using GameConstructionBeh::Construct;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConstructionAdded();
    void RefreshMarker();
    [[nodiscard]] bool WouldQuench(const records::ItemInSlot& water) const;
    void Drink();

    Ref<RainCatcherManager> _rainCatcherManager;
    Ref<ProductionController> _productionController;
    Ref<ConsumeController> _consumeController;
    Ref<StatusController> _statusController;
    std::shared_ptr<records::RainCatcher> _rainCatcher;
};

} // namespace tide
