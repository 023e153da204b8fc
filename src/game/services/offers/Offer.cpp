/*
 * Ties an offer's record to its definition and lot, for display and purchase. Click buys at once
 * when there is a price, and otherwise shows a rewarded ad whose reward is the same Buy. A
 * purchase is announced through OfferPurchased, on which OffersController ends the run.
 */
#include "game/services/offers/Offer.h"

#include "game/core/events/OfferEvents.h"
#include "game/data/records/Offers.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/services/offers/StoreOfferExtension.h"
#include "game/services/shop/StoreItemExtension.h"
#include "platform/backend/Backend.h"

#include <stdexcept>

namespace tide {

// The members are initialized in their declared order, and each reads the one before it. GetLot
// answers null for a null model, so one check covers a missing record, offer or lot.
Offer::Offer(std::shared_ptr<records::OfferInfo> info)
    : _info(std::move(info)), _model(_info ? _info->GetOffer() : nullptr),
      _lot(StoreOfferExtension::GetLot(_model)) {
    if (!_lot) {
        throw std::invalid_argument("An offer without a lot cannot be shown");
    }
}

std::span<const models::Ingredient> Offer::GetItems() const {
    return HasSlots() ? _lot->items : std::span<const models::Ingredient>();
}

// Negative once the finish has passed: a finish of 1000 at time 1010 gives -10.
int Offer::GetTimeLeft() const {
    return static_cast<int>(_info->GetFinishTime() - Backend::GetServerTime());
}

bool Offer::ShouldShowTimer() const {
    return GetDuration() > 0 && _info->GetFinishTime() != 0;
}

void Offer::GetConfig(const Callback<OfferConfig*>& callback) const {
    const auto pass = [callback](Asset* asset) { callback(dynamic_cast<OfferConfig*>(asset)); };
    Assets::Load(_model->assetName, Callback<Asset*>::ForRun(pass));
}

void Offer::Click(const Callback<InventoryError>& success) const {
    if (!GetPrice().empty()) {
        Buy(success);
        return;
    }
    // The reward is due even if the window has closed meanwhile.
    const auto reward = [offer = *this, success] { offer.Buy(success); };
    RewardedAdsManager::ShowRewardedAd(Callback<>::ForRun(reward), RewardedAdPlacement::Offer);
}

void Offer::Buy(const Callback<InventoryError>& success) const {
    // Holds the record and not this object, so the answer may arrive after the Offer is gone.
    const auto report = [info = _info, success](InventoryError result) {
        if (result != InventoryError::NotEnoughResources) {
            GlobalEvents::Offers().OfferPurchased.Invoke(info);
        }
        success(result);
    };
    StoreItemExtension::Purchase(*_lot, Callback<InventoryError>::ForRun(report));
}

} // namespace tide
