#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "game/core/InventoryError.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <span>

namespace tide {

class Sprite;

/// The looks of an offer's icon and window, under the name that the offer gives.
class OfferConfig final : public Asset {
public:
    Link<Sprite> notificatorSprite{this, "notificatorSprite"};
    Link<Sprite> background{this, "background"};
    Link<Sprite> frame{this, "frame"};
    Link<Sprite> header{this, "header"};
    Link<Sprite> closeButton{this, "closeButton"};
};

/// One run of an offer as its icon and window show it. It travels in a `std::shared_ptr`.
class Offer final : public Castable {
public:
    /// Throws unless the record's offer has a lot.
    explicit Offer(std::shared_ptr<records::OfferInfo> info);

    [[nodiscard]] const std::string& GetId() const { return _model->bexelId; }
    [[nodiscard]] StoreOfferType GetType() const { return _model->type; }
    [[nodiscard]] std::string GetName() const { return _lot->name.GetValue(); }
    [[nodiscard]] std::string GetDescription() const { return _lot->description.GetValue(); }
    [[nodiscard]] const std::string& GetSpriteName() const { return _lot->icon; }
    /// Empty for an offer that an advertisement pays for.
    [[nodiscard]] std::span<const models::Ingredient> GetPrice() const { return _lot->price; }
    [[nodiscard]] bool HasSlots() const { return _lot->items.size() > 1; }
    /// Empty unless `HasSlots`.
    [[nodiscard]] std::span<const models::Ingredient> GetItems() const;

    /// In seconds.
    [[nodiscard]] int GetDuration() const { return _model->duration; }
    [[nodiscard]] int GetTimeLeft() const;
    /// False for an offer without an end, and for one that is shown without having been started.
    [[nodiscard]] bool ShouldShowTimer() const;

    /// Answers with null when the offer has no looks.
    void GetConfig(const Callback<OfferConfig*>& callback) const;
    /// Takes the offer, and reports as `StoreItemExtension::Purchase` does.
    void Click(const Callback<InventoryError>& success) const;

private:
    void Buy(const Callback<InventoryError>& success) const;

    std::shared_ptr<records::OfferInfo> _info;
    const models::StoreOffer* _model;
    const models::StoreItem* _lot;
};

} // namespace tide
