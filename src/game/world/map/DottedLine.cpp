/*
 * Paints a row of dots that drifts along a rectangle whose node may be stretched lengthwise. The
 * drift comes from the game time alone, so nothing is kept between paints.
 */
#include "game/world/map/DottedLine.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Time.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/drawing/Painter.h"

#include <algorithm>
#include <cmath>

namespace tide {

void DottedLine::Paint(Painter& painter) const {
    const Vec2 size = GetComponent<RectTransform>()->GetSize();
    const float stretch = GetNode().GetLocalScale().x;
    const float length = size.x * stretch;
    // A fraction of one spacing: with 1.5 dots per second, one second in gives 0.5, so the first
    // dot stands half a spacing along.
    const auto phase = static_cast<float>(std::fmod(Time::GetGameTime() * dotsPerSecond, 1.0));
    for (float along = phase * spacing; along < length; along += spacing) {
        if (IsInGap(along / length)) {
            continue;
        }
        // Dividing x by the stretch cancels the node's scale: at a stretch of 10, a dot 20 high is
        // drawn 2 wide and shows 20 wide.
        const Vec2 corner{(along - (length + size.y) / 2) / stretch, -size.y / 2};
        painter.DrawSprite(*dot, {corner, {size.y / stretch, size.y}}, GetDrawnColor());
    }
}

bool DottedLine::IsInGap(float share) const {
    return std::ranges::any_of(
        gaps, [share](const auto& gap) { return share >= gap.first && share <= gap.second; });
}

} // namespace tide
