#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace tide {

class RectTransform;

/// Keeps its node, a holder whose children hang to the left of it, left of what the others show, by a gap,
/// wherever they reach its place: the pick-up feed beside the deals of the menus on the right, whose row
/// grows to the left as more of them run. Where they leave it room, it stands where it was laid out.
class StaysLeftOf final : public Component {
public:
    std::vector<Ref<RectTransform>> others;
    float gap = 0; ///< Canvas units.

private:
    void OnLateUpdate() override;
    /// The screen's pixels from the left edge to the leftmost of what the others show, if they show anything.
    [[nodiscard]] std::optional<float> FindOthersLeft() const;

    std::optional<Vec2> _laidOut; ///< Its anchored position as laid out.
};

} // namespace tide
