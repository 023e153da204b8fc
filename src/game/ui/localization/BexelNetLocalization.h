#pragma once

#include "game/ui/localization/ILocalizationManager.h"

namespace tide {

/// Answers with the backend client's translations.
class BexelNetLocalization final : public ILocalizationManager {
public:
    [[nodiscard]] std::string GetText(std::string_view key) const override;
    [[nodiscard]] std::string GetRecipeName(RecipeType type) const override;
};

} // namespace tide
