/*
 * Ties each offer field to its key in the saved JSON. A value saved under another key is not
 * found, and the field keeps its default.
 */
#include "game/data/records/Offers.h"

namespace tide::records {

void OfferInfo::ListFields(FieldVisitor& field) {
    field("bexelIdOffer", _offer);
    field("startTime", _startTime);
    field("finishTime", _finishTime);
    field("countPerLastDay", _countPerLastDay);
}

void MyOffers::ListFields(FieldVisitor& field) {
    field("active", _active);
    field("ended", _ended);
}

} // namespace tide::records
