#pragma once

namespace tide {

/// Where a text sits in its box, row by row.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

} // namespace tide
