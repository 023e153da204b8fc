#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/Layout.h"

namespace tide {

void CanvasElement::MarkLayoutDirty() const {
    Layout::MarkDirty(GetNode());
}

} // namespace tide
