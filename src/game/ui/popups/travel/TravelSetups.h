#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

/// An action that the no-energy popup tries again once energy has been bought.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

/// A trip for which an item is missing.
class IRequiredItemPopup {
public:
    enum class Type { Island, Location };

    virtual ~IRequiredItemPopup() = default;
    // Either may be null.
    [[nodiscard]] virtual const models::Ingredient* GetRequiredItem() const = 0;
    [[nodiscard]] virtual const models::Ingredient* GetEnergyCost() const = 0;
    /// Tries the trip again; a free one needs no item.
    virtual void OnClick(bool isFree) = 0;
    [[nodiscard]] virtual Type GetType() const = 0;
};

/// What the leave-island button tells the island popup. It travels as a `shared_ptr`.
struct GoToIslandPopupArgs final : Object {
    explicit GoToIslandPopupArgs(bool isInLeaveZone) : isInLeaveZone(isInLeaveZone) {}

    bool isInLeaveZone;
};

} // namespace tide
