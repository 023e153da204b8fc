#pragma once

#include <string>
#include <string_view>

namespace tide {

/// A finished text, written in any language the game speaks, in the language of the moment: each of its lines
/// that is a term's text in another language takes that term's text now; the other lines stay as they are.
/// For a text that was shown before the language changed and keeps no key of its own.
[[nodiscard]] std::string TranslateAgain(std::string_view text);

} // namespace tide
