#pragma once

#include "engine/canvas/Graphic.h"

#include <vector>

namespace tide {

class Sprite;

/// A row of dots that march along its rectangle. They stay round when the node is stretched lengthwise.
class DottedLine final : public Graphic {
public:
    Link<Sprite> dot{this, "dot"};
    float spacing = 44; ///< Reference pixels.
    float dotsPerSecond = 1.5f;
    /// Stretches of the line where it passes under something and no dot shows, as shares of its length from
    /// its start: a dot whose middle falls in one is left out.
    std::vector<std::pair<float, float>> gaps;

    void Paint(Painter& painter) const override;
    /// Whether a dot whose middle lies at that share of the line's length is left out.
    [[nodiscard]] bool IsInGap(float share) const;
};

} // namespace tide
