#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

/// News of the store's timed offers.
struct OfferEvents {
    Event<std::shared_ptr<records::OfferInfo>> NewOfferStarted;
    Event<std::shared_ptr<records::OfferInfo>> OfferFinished;
    /// Also when part of the goods went to the mail box.
    Event<std::shared_ptr<records::OfferInfo>> OfferPurchased;
    /// A request to show the offer behind a lot of the shop.
    Event<const models::StoreItem*> StoreItemOfferButton;
};

namespace GlobalEvents {
OfferEvents& Offers();
}

} // namespace tide
