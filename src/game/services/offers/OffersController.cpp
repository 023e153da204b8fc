/*
 * Decides when offers start and end, and leaves the bookkeeping of the runs to MyOffersExtension.
 * Periodic offers are collected once in Initialize and tried again at intervals from Tick.
 * Conditional offers are looked up whenever a game event fires, filtered by trigger type and then
 * by the offer's own condition. Since AddNewOffer refuses an offer that runs, cools down or has
 * used up its day, the handlers try without checking first.
 */
#include "game/services/offers/OffersController.h"

#include "engine/scene/Scenes.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/OfferEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/services/offers/StoreOfferExtension.h"

namespace tide {

using models::StoreOffer;

OffersController::OffersController(InventoryController& inventoryController, records::MyOffers& myOffers,
                                   std::shared_ptr<UpdateProcessHelper> updater)
    : _inventoryController(inventoryController), _myOffers(myOffers), _updater(std::move(updater)),
      _allOffers(DataEditor::GetStoreOffers()) {
    // Erases from the controller's own vector, so the definitions in DataEditor keep their
    // inactive offers.
    std::erase_if(_allOffers, [](const StoreOffer* offer) { return !offer->active; });
}

void OffersController::Initialize() {
    GlobalEvents::Inventory().InventoryIsFull.Add({this, &OffersController::OnInventoryIsFull});
    GlobalEvents::Raft().ConstructionBuilt.Add({this, &OffersController::OnConstructionBuilt});
    GlobalEvents::Raft().ConstructionRemoved.Add({this, &OffersController::OnConstructionRemoved});
    GlobalEvents::Offers().OfferPurchased.Add({this, &OffersController::OnOfferPurchased});
    Scenes::OnLoaded().Add({this, &OffersController::OnSceneLoaded});
    _updater->Start({this, &OffersController::Tick}, ProcessFlag::Independent);

    // The list has to be filled before StartPeriodicOffers, which goes through nothing else.
    const auto remember = [this](const StoreOffer& offer) { _pereodicOffers.push_back(&offer); };
    RunThroughAllActiveOffersOfType(StoreOfferType::Periodic, {this, remember});
    StartPeriodicOffers();
}

// Undoes Initialize pair by pair. The handlers are bound to this object, so a subscription added
// there needs its Remove here.
void OffersController::Dispose() {
    GlobalEvents::Inventory().InventoryIsFull.Remove({this, &OffersController::OnInventoryIsFull});
    GlobalEvents::Raft().ConstructionBuilt.Remove({this, &OffersController::OnConstructionBuilt});
    GlobalEvents::Raft().ConstructionRemoved.Remove({this, &OffersController::OnConstructionRemoved});
    GlobalEvents::Offers().OfferPurchased.Remove({this, &OffersController::OnOfferPurchased});
    Scenes::OnLoaded().Remove({this, &OffersController::OnSceneLoaded});
    _updater->Stop();
}

void OffersController::RunThroughAllActiveOffers(const Callback<const StoreOffer&>& callback) const {
    for (const StoreOffer* offer : _allOffers) {
        // The dates are checked on each call, so a conditional offer whose window opens during the
        // session is found by the next trigger.
        if (StoreOfferExtension::IsInCalendarWindow(*offer)) {
            callback(*offer);
        }
    }
}

void OffersController::RunThroughAllActiveOffersOfType(StoreOfferType type,
                                                       const Callback<const StoreOffer&>& callback) const {
    // Captures the arguments by reference, which holds because the walk below calls it before this
    // method returns.
    const auto callIfOfType = [&](const StoreOffer& offer) {
        if (offer.type == type) {
            callback(offer);
        }
    };
    RunThroughAllActiveOffers({this, callIfOfType});
}

void OffersController::Tick(float dt) {
    // Runs out the old runs on each tick, ahead of the timer, so a periodic offer that has just
    // ended is already in the ended list when the restart is tried.
    MyOffersExtension::Update(_myOffers);
    _timer += dt;
    // Strictly greater: with ticks of 0.5 seconds the sum is exactly 10 after 20 of them, and the
    // 21st triggers the restart. What goes beyond the interval is dropped, not carried over.
    if (_timer > UPDATE_INTERVAL) {
        _timer = 0;
        StartPeriodicOffers();
    }
}

void OffersController::StartPeriodicOffers() {
    for (const StoreOffer* offer : _pereodicOffers) {
        MyOffersExtension::AddNewOffer(_myOffers, offer);
    }
}

// Gathers the matches first, so that the callers start or end offers after the walk is over.
// Offers without a condition are left out.
OffersController::Offers OffersController::ListTriggeredBy(StoreOfferConditionType trigger) {
    Offers found;
    const auto collect = [&](const StoreOffer& offer) {
        if (offer.conditionInfo && offer.conditionInfo->type == trigger) {
            found.push_back(&offer);
        }
    };
    RunThroughAllActiveOffersOfType(StoreOfferType::Conditional, {this, collect});
    return found;
}

// Compares the equipped bag with the first item of the offer's lot. A worn bag of 20 slots matches
// an offered one of 20, so that offer is held back, while one of 24 slots is not. If either side
// has no bag to compare, the answer is false and OnInventoryIsFull goes on to try the offer.
bool OffersController::WearsBagAsLargeAs(const StoreOffer& offer) const {
    const models::StoreItem* lot = StoreOfferExtension::GetLot(&offer);
    const auto slot = _inventoryController.GetEquippedSlotByType(SlotType::Bag);
    if (!slot || !lot || lot->items.empty()) {
        return false;
    }
    const auto* worn = ItemModelExtension::GetBagAction(slot->GetItemInSlot().GetItem());
    const auto* offered = ItemModelExtension::GetBagAction(lot->items.front().item);
    return worn && offered && worn->slotsCount >= offered->slotsCount;
}

void OffersController::OnInventoryIsFull() {
    for (const StoreOffer* offer : ListTriggeredBy(StoreOfferConditionType::InventoryIsFull)) {
        if (!WearsBagAsLargeAs(*offer)) {
            MyOffersExtension::AddNewOffer(_myOffers, offer);
        }
    }
}

void OffersController::OnConstructionBuilt(std::shared_ptr<GameConstruction> construction) {
    for (const StoreOffer* offer : ListTriggeredBy(StoreOfferConditionType::NewConstruction)) {
        if (StoreOfferExtension::IsConditionMet(*offer, *construction)) {
            MyOffersExtension::AddNewOffer(_myOffers, offer);
        }
    }
}

// Mirrors OnConstructionBuilt with the same condition. An offer that is not running is left as it
// is; one that is running goes to the ended list, so building again is subject to its cooldown and
// daily limit.
void OffersController::OnConstructionRemoved(std::shared_ptr<GameConstruction> construction) {
    for (const StoreOffer* offer : ListTriggeredBy(StoreOfferConditionType::NewConstruction)) {
        if (StoreOfferExtension::IsConditionMet(*offer, *construction)) {
            MyOffersExtension::Invalidate(_myOffers, offer);
        }
    }
}

void OffersController::OnSceneLoaded(Scene& scene, LoadMode) {
    for (const StoreOffer* offer : ListTriggeredBy(StoreOfferConditionType::SceneLoaded)) {
        // The scene's name picks the overload that compares text and ignores case.
        if (StoreOfferExtension::IsConditionMet(*offer, scene.GetName())) {
            MyOffersExtension::AddNewOffer(_myOffers, offer);
        }
    }
}

// Looks the run up by its offer and not by the record. A record that was only made for display,
// and is in no list, therefore still ends the offer's active run if there is one.
void OffersController::OnOfferPurchased(std::shared_ptr<records::OfferInfo> info) {
    if (info) {
        MyOffersExtension::Invalidate(_myOffers, info->GetOffer());
    }
}

} // namespace tide
