#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace tide {

/// The backend client's localisation manager: where the game asks for a text and hears of a new language.
/// It has no tables of its own; start-up hooks it to those of `Localization`.
class BackendLocalization {
public:
    using LookUpHook = std::string (*)(std::string_view key);
    using LanguageHook = void (*)(std::string_view language);

    /// The text of a key. Without a look-up hook, the key itself.
    [[nodiscard]] static std::string Get(std::string_view key);

    /// Calls the language hook, then raises `OnLocalizationChanged`.
    static void ChangeLanguage(const std::string& language);
    static Event<const std::string&>& OnLocalizationChanged();

    static void SetLookUpHook(LookUpHook hook);
    static void SetLanguageHook(LanguageHook hook);
};

} // namespace tide
