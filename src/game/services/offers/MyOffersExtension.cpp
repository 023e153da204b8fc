/*
 * Moves offer records between the active and the ended list and stamps their times from the server
 * clock. AddNewOffer starts a run, with a fresh record or with the ended one once its cooldown and
 * daily limit allow it; Update and Invalidate end runs through RemoveOffer. The class holds no
 * state of its own: the times and the daily count live in the record.
 */
#include "game/services/offers/MyOffersExtension.h"

#include "game/core/events/OfferEvents.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/data/models/store/StoreOffer.h"
#include "platform/backend/Backend.h"

namespace tide {

using records::MyOffers;
using records::OfferInfo;

bool MyOffersExtension::AddNewOffer(MyOffers& offers, const models::StoreOffer* offer) {
    if (GetActiveOffer(offers, offer)) {
        return false;
    }
    // The cooldown is checked first because TryToAddAnotherDayToOffer raises the count as it
    // answers. Both need the times of the last run, so they come before the new ones are set.
    Info info = GetEndedOffer(offers, offer);
    if (!info) {
        info = GetNewOfferInfo(offer);
    } else if (CheckOfferCooldown(*info) && TryToAddAnotherDayToOffer(*info)) {
        RemoveEndedOffer(offers, info);
    } else {
        return false;
    }
    const ServerSeconds now = Backend::GetServerTime();
    info->SetStartTime(now);
    // With a duration of 0 the finish equals the start. Update passes over such a run, so it does
    // not end by time.
    info->SetFinishTime(now + static_cast<ServerSeconds>(offer->duration));
    offers.GetActive().Add(info);
    GlobalEvents::Offers().NewOfferStarted.Invoke(info);
    return true;
}

MyOffersExtension::Info MyOffersExtension::GetNewOfferInfo(const models::StoreOffer* offer) {
    Info info = OfferInfo::Instantiate();
    info->SetOffer(offer);
    info->SetCountPerLastDay(1);
    return info;
}

bool MyOffersExtension::CheckOfferCooldown(const OfferInfo& info) {
    const int cooldown = info.GetOffer()->cooldown;
    // A finish at 1000 with a cooldown of 60 blocks a start up to and including 1060.
    return cooldown <= 0 ||
           info.GetFinishTime() + static_cast<ServerSeconds>(cooldown) < Backend::GetServerTime();
}

bool MyOffersExtension::TryToAddAnotherDayToOffer(OfferInfo& info) {
    const bool isSameDay =
        Backend::GetServerTime() / TimeFormatter::DAY == info.GetStartTime() / TimeFormatter::DAY;
    // The count belongs to the day of the last start. With a limit of 2, a third start on that day
    // is refused, while a start on another day sets the count to 1.
    const int startsToday = isSameDay ? info.GetCountPerLastDay() : 0;
    const int limit = info.GetOffer()->dailyLimit;
    if (limit > 0 && startsToday >= limit) {
        return false;
    }
    info.SetCountPerLastDay(startsToday + 1);
    return true;
}

void MyOffersExtension::Update(MyOffers& offers) {
    const auto& active = offers.GetActive();
    // Runs backwards because RemoveOffer takes the entry out of this very list.
    for (int index = active.GetCount() - 1; index >= 0; --index) {
        const models::StoreOffer* offer = active[index]->GetOffer();
        if (offer && offer->duration > 0 && active[index]->GetFinishTime() < Backend::GetServerTime()) {
            RemoveOffer(offers, active[index]);
        }
    }
}

void MyOffersExtension::Invalidate(MyOffers& offers, const models::StoreOffer* offer) {
    if (const Info info = offer ? GetActiveOffer(offers, offer) : nullptr) {
        // The cooldown counts from the finish time, so a run cut short begins its cooldown now and
        // not at its planned end.
        info->SetFinishTime(Backend::GetServerTime() - 1);
        RemoveOffer(offers, info);
    }
}

// Takes the pointer by value: Update passes an element of the active list, which Remove takes out
// before the record is used again.
void MyOffersExtension::RemoveOffer(MyOffers& offers, Info info) {
    offers.GetActive().Remove(info);
    offers.GetEnded().Add(info);
    GlobalEvents::Offers().OfferFinished.Invoke(info);
}

void MyOffersExtension::RemoveEndedOffer(MyOffers& offers, const Info& info) {
    offers.GetEnded().Remove(info);
}

MyOffersExtension::Info MyOffersExtension::GetOfferInList(const records::RecordList<OfferInfo>& list,
                                                          const models::StoreOffer* offer) {
    return list.Find([offer](const OfferInfo& info) { return info.GetOffer() == offer; });
}

MyOffersExtension::Info MyOffersExtension::GetActiveOffer(const MyOffers& offers,
                                                          const models::StoreOffer* offer) {
    return GetOfferInList(offers.GetActive(), offer);
}

MyOffersExtension::Info MyOffersExtension::GetEndedOffer(const MyOffers& offers,
                                                         const models::StoreOffer* offer) {
    return GetOfferInList(offers.GetEnded(), offer);
}

bool MyOffersExtension::HasAnyActiveOfferOfType(const MyOffers& offers, StoreOfferType type) {
    return offers.GetActive().Any(
        [type](const OfferInfo& info) { return info.GetOffer() && info.GetOffer()->type == type; });
}

} // namespace tide
