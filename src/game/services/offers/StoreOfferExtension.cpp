/*
 * Answers questions about an offer's definition without looking at its runs. OffersController uses
 * the calendar check and the two condition checks to choose what to start, and Offer takes its lot
 * from here. Apart from the server time and the list of offers, the answers depend on the
 * arguments alone.
 */
#include "game/services/offers/StoreOfferExtension.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/raft/GameConstruction.h"
#include "platform/backend/Backend.h"

#include <algorithm>
#include <cctype>

namespace tide {

namespace {

bool AreEqualIgnoringCase(std::string_view a, std::string_view b) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

bool StoreOfferExtension::IsInCalendarWindow(const models::StoreOffer& offer) {
    const auto now = static_cast<std::int64_t>(Backend::GetServerTime());
    // Both ends are included, and a finish of 0 means no end. With dates 100 and 200, an offer is
    // in its window at 100 and at 200 but not at 201.
    return offer.startDate <= now && (offer.finishDate == 0 || offer.finishDate >= now);
}

bool StoreOfferExtension::IsConditionMet(const models::StoreOffer& offer,
                                         const GameConstruction& construction) {
    return offer.conditionInfo &&
           std::ranges::count(offer.conditionInfo->constructions.Get(), construction.GetModel()) > 0;
}

bool StoreOfferExtension::IsConditionMet(const models::StoreOffer& offer, std::string_view key) {
    const auto isKey = [key](std::string_view name) { return AreEqualIgnoringCase(name, key); };
    const models::OfferConditionInfo* condition = offer.conditionInfo.Get();
    // Either the single text or one of the listed scenes is enough. An offer without a condition
    // matches no key.
    return condition && (isKey(condition->stringValue) || std::ranges::any_of(condition->scenes, isKey));
}

const models::StoreItem* StoreOfferExtension::GetLot(const models::StoreOffer* offer) {
    return offer && !offer->options.Get().empty() ? offer->options.Get().front() : nullptr;
}

const models::StoreOffer* StoreOfferExtension::FindOfferOf(const models::StoreItem* lot) {
    for (const models::StoreOffer* offer : DataEditor::GetStoreOffers()) {
        if (std::ranges::count(offer->options.Get(), lot) > 0) {
            return offer;
        }
    }
    return nullptr;
}

} // namespace tide
