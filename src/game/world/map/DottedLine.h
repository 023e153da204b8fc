#pragma once

#include "engine/canvas/Graphic.h"

namespace tide {

class Sprite;

/// A row of dots that march along its rectangle. They stay round when the node is stretched lengthwise.
class DottedLine final : public Graphic {
public:
    Link<Sprite> dot{this, "dot"};
    float spacing = 44; ///< Reference pixels.
    float dotsPerSecond = 1.5f;

    void Paint(Painter& painter) const override;
};

} // namespace tide
