#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// The last run of one time-limited offer.
class OfferInfo final : public Record<OfferInfo> {
public:
    [[nodiscard]] const models::StoreOffer* GetOffer() const { return _offer.Get(); }
    void SetOffer(const models::StoreOffer* offer) { ChangeModel(_offer, offer); }

    [[nodiscard]] ServerSeconds GetStartTime() const { return _startTime; }
    void SetStartTime(ServerSeconds startTime) { Change(_startTime, startTime); }

    [[nodiscard]] ServerSeconds GetFinishTime() const { return _finishTime; }
    void SetFinishTime(ServerSeconds finishTime) { Change(_finishTime, finishTime); }

    /// Its starts on the server day of the last one.
    [[nodiscard]] int GetCountPerLastDay() const { return _countPerLastDay; }
    void SetCountPerLastDay(int countPerLastDay) { Change(_countPerLastDay, countPerLastDay); }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::StoreOffer> _offer;
    ServerSeconds _startTime = 0;
    ServerSeconds _finishTime = 0;
    int _countPerLastDay = 0;
};

/// The offers that are running and those that have ended.
class MyOffers final : public Record<MyOffers> {
public:
    [[nodiscard]] RecordList<OfferInfo>& GetActive() const { return *_active; }

    [[nodiscard]] RecordList<OfferInfo>& GetEnded() const { return *_ended; }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<OfferInfo>> _active;
    Child<RecordList<OfferInfo>> _ended;
};

} // namespace tide::records
