#pragma once

namespace tide {

inline constexpr const char* IMPORTANCE_MARKER_TEMPLATE = "ImportanceMarker";

/// The golden exclamation mark that bobs over an object which holds something important.
void RegisterImportanceMarker();

} // namespace tide
