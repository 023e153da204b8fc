#pragma once

#include "engine/canvas/RectTransform.h"

#include <cstdint>

namespace tide {

/// A component that lives on a rectangle.
class CanvasElement : public Component {
public:
    CanvasElement();
    ~CanvasElement() override;

    /// Added to the node if it has none.
    [[nodiscard]] RectTransform& GetRectTransform() const {
        if (!_rect) {
            _rect = RectTransform::Of(GetNode());
        }
        return *_rect;
    }

    /// Rises whenever a canvas component is made or destroyed, or a canvas is switched or moved. What is
    /// worked out from which nodes carry which canvas components stays true while it holds still.
    [[nodiscard]] static std::uint64_t GetGeneration();

protected:
    /// Call it when the size that this element asks for may have changed.
    void MarkLayoutDirty() const;
    static void MarkStructureChanged();

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace tide
