/*
 * Turns error codes and statuses into warnings for the player. The typed `LogError` overloads pick
 * a text key, and the one that takes a key looks up its localized text and publishes the message.
 * A full inventory also raises an event of its own, whether it comes from an inventory error or
 * from production.
 */
#include "game/core/ErrorsHandler.h"

#include "engine/base/EnumNames.h"
#include "engine/base/RunLocal.h"
#include "game/core/InventoryError.h"
#include "game/core/IslandStatus.h"
#include "game/core/ProductionStatus.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/UiMessages.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

constexpr std::string_view INVENTORY_FULL_KEY = "MSG_INVENTORY_FULL";

RunLocal<Event<InventoryError>> inventoryErrorLogged;

/// Every code without a text of its own counts as a full inventory.
std::string_view GetKey(InventoryError code) {
    switch (code) {
    case InventoryError::NoItem:
        return "MSG_REQUIRED_ITEM_NOT_FOUND";
    case InventoryError::WorkStationIsWorking:
        return "MSG_CONSTRUCT_STORING_FORBIDDEN";
    case InventoryError::NotEnoughResources:
        return "MSG_NOT_ENOUGH_RESOURCES";
    case InventoryError::SomeResourcesSentByMail:
        return "SOME_RESOURCES_SENT_BY_MAIL";
    case InventoryError::NotEmpty:
        return "MSG_STORING_UNEMPTY_STORAGE";
    case InventoryError::MaxConstructionsReached:
        return "Msg/CONSTRUCTION_LIMIT_REACHED";
    default:
        return INVENTORY_FULL_KEY;
    }
}

} // namespace

void ErrorsHandler::LogError(const Value& sender, InventoryError code) {
    // Without this, `GetKey` would take `None` for a full inventory.
    if (code == InventoryError::None) {
        return;
    }
    const std::string_view key = GetKey(code);
    // Compares the key and not the code, so that the codes which fall back to this text raise the
    // event too.
    if (key == INVENTORY_FULL_KEY) {
        GlobalEvents::Inventory().InventoryIsFull.Invoke();
    }
    LogError(sender, key);
    inventoryErrorLogged->Invoke(code);
}

void ErrorsHandler::LogError(const Value& sender, ProductionStatus status) {
    switch (status) {
    case ProductionStatus::Completed:
    case ProductionStatus::Started:
        break;
    case ProductionStatus::AllCraftPointsAreUsed:
        LogError(sender, "MSG_NO_CRAFT_POINTS");
        break;
    case ProductionStatus::InventoryIsFull:
        // Goes straight to the key, so `InventoryErrorLogged` is not raised for production.
        LogError(sender, INVENTORY_FULL_KEY);
        GlobalEvents::Inventory().InventoryIsFull.Invoke();
        break;
    default:
        // The value's name serves as the key, so renaming a status changes which text is looked
        // up.
        LogError(sender, EnumName(status));
    }
}

void ErrorsHandler::LogError(const Value& sender, IslandStatus status) {
    // As with production, the name of the status is its text key.
    if (status != IslandStatus::Success) {
        LogError(sender, EnumName(status));
    }
}

void ErrorsHandler::LogError(const Value& sender, std::string_view key) {
    MessageHub::Publish<GameWarningMessage>(sender, BackendLocalization::Get(key));
}

void ErrorsHandler::ConsumeWillHaveNoEffect(const Value& sender) {
    LogError(sender, "MSG_NO_NEED");
}

// Subscribers hear of a code after its warning has been published.
Event<InventoryError>& ErrorsHandler::InventoryErrorLogged() {
    return *inventoryErrorLogged;
}

} // namespace tide
