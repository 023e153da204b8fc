#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"

#include <string_view>

namespace tide {

enum class InventoryError : int;
enum class IslandStatus : int;
enum class ProductionStatus : int;

/// Turns the result of a failed action into the localised warning that the HUD shows. A result that means
/// success shows nothing.
class ErrorsHandler {
public:
    static void LogError(const Value& sender, InventoryError code);
    static void LogError(const Value& sender, ProductionStatus status);
    static void LogError(const Value& sender, IslandStatus status);
    static void LogError(const Value& sender, std::string_view key);

    /// Using the item would change nothing.
    static void ConsumeWillHaveNoEffect(const Value& sender);

    /// Raised after the warning for an `InventoryError`.
    static Event<InventoryError>& InventoryErrorLogged();
};

} // namespace tide
