#pragma once

namespace tide {

inline constexpr const char* IMPORTANCE_MARKER_TEMPLATE = "ImportanceMarker";
/// How high the mark's lowest point floats over the object that it marks, before any lift.
inline constexpr float IMPORTANCE_MARK_FOOT = 1.45f;

/// The golden exclamation mark that bobs over an object which holds something important.
void RegisterImportanceMarker();

} // namespace tide
