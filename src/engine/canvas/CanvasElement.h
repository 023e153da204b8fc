#pragma once

#include "engine/canvas/RectTransform.h"

namespace tide {

/// A component that lives on a rectangle.
class CanvasElement : public Component {
public:
    /// Added to the node if it has none.
    [[nodiscard]] RectTransform& GetRectTransform() const {
        if (!_rect) {
            _rect = RectTransform::Of(GetNode());
        }
        return *_rect;
    }

protected:
    /// Call it when the size that this element asks for may have changed.
    void MarkLayoutDirty() const;

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace tide
