#pragma once

#include "game/data/models/store/StoreEnums.h"
#include "game/data/records/Offers.h"

#include <memory>

namespace tide {

/// When an offer's run may start and when it ends. An offer has one record, which moves between the active
/// and the ended list.
class MyOffersExtension {
public:
    using Info = std::shared_ptr<records::OfferInfo>;

    /// False while the offer runs, cools down or has reached its daily limit.
    static bool AddNewOffer(records::MyOffers& offers, const models::StoreOffer* offer);
    /// A record without times, in no list.
    [[nodiscard]] static Info GetNewOfferInfo(const models::StoreOffer* offer);

    [[nodiscard]] static bool CheckOfferCooldown(const records::OfferInfo& info);
    /// Counts one more start, unless the day's limit is reached.
    static bool TryToAddAnotherDayToOffer(records::OfferInfo& info);

    /// Ends the runs whose time is over.
    static void Update(records::MyOffers& offers);
    /// Ends the offer's run now, if it has one.
    static void Invalidate(records::MyOffers& offers, const models::StoreOffer* offer);
    static void RemoveOffer(records::MyOffers& offers, Info info);
    static void RemoveEndedOffer(records::MyOffers& offers, const Info& info);

    [[nodiscard]] static Info GetOfferInList(const records::RecordList<records::OfferInfo>& list,
                                             const models::StoreOffer* offer);
    [[nodiscard]] static Info GetActiveOffer(const records::MyOffers& offers,
                                             const models::StoreOffer* offer);
    [[nodiscard]] static Info GetEndedOffer(const records::MyOffers& offers, const models::StoreOffer* offer);
    [[nodiscard]] static bool HasAnyActiveOfferOfType(const records::MyOffers& offers, StoreOfferType type);
};

} // namespace tide
