#pragma once

#include "engine/base/Callback.h"
#include "engine/inject/Container.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/store/StoreEnums.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class GameConstruction;
class InventoryController;
class Scene;
class UpdateProcessHelper;
enum class LoadMode;

/// Starts the periodic offers and those whose trigger fires, and ends them when they run out or are bought.
class OffersController final : public Object, public IInitializable, public IDisposable {
public:
    /// Seconds between tries to restart the periodic offers.
    static constexpr float UPDATE_INTERVAL = 10;

    OffersController(InventoryController& inventoryController, records::MyOffers& myOffers,
                     std::shared_ptr<UpdateProcessHelper> updater);

    void Initialize() override;
    void Dispose() override;

    // Of the offers that are switched on and within their dates.
    void RunThroughAllActiveOffers(const Callback<const models::StoreOffer&>& callback) const;
    void RunThroughAllActiveOffersOfType(StoreOfferType type,
                                         const Callback<const models::StoreOffer&>& callback) const;

private:
    using Offers = std::vector<const models::StoreOffer*>;

    void Tick(float dt);
    void StartPeriodicOffers();
    [[nodiscard]] Offers ListTriggeredBy(StoreOfferConditionType trigger);
    [[nodiscard]] bool WearsBagAsLargeAs(const models::StoreOffer& offer) const;

    void OnInventoryIsFull();
    void OnConstructionBuilt(std::shared_ptr<GameConstruction> construction);
    void OnConstructionRemoved(std::shared_ptr<GameConstruction> construction);
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    void OnOfferPurchased(std::shared_ptr<records::OfferInfo> info);

    InventoryController& _inventoryController;
    records::MyOffers& _myOffers;
    std::shared_ptr<UpdateProcessHelper> _updater;
    Offers _allOffers;
    Offers _pereodicOffers;
    float _timer = 0;
};

} // namespace tide
