#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// Gives the text of the dictionary of a model class, if there is one.
using DictionarySource = std::function<std::optional<std::string>(std::string_view className)>;

} // namespace tide
