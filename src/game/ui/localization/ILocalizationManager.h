#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"

#include <string>
#include <string_view>

namespace tide {

/// Where code asks for a text in the player's language. A key without a translation comes back unchanged.
class ILocalizationManager : public Object {
public:
    [[nodiscard]] virtual std::string GetText(std::string_view key) const = 0;
    [[nodiscard]] virtual std::string GetRecipeName(RecipeType type) const = 0;
};

} // namespace tide
