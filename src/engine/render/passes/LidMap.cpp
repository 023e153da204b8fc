/*
 * Marks the unit squares round a focus that lids cover wholly, then finds whether they hide a
 * triangle from an eye above; `Hides` relies on what the last `Update` left.
 */
#include "engine/render/passes/LidMap.h"

#include "engine/render/Sea.h"

namespace tide {

void LidMap::Update(Vec2 focus) {
    _origin = glm::round(focus) - SIDE / 2.0f;
    _squares.reset();
    for (const SeaLid* lid : SeaLid::GetEnabled()) {
        const Vec3 position = lid->GetNode().GetPosition();
        const Vec2 center = Vec2(position.x, position.z) - _origin;
        // Rounded inward, so that only squares covered whole are marked: a lid of side 3 centred
        // at 10.5 spans 9 to 12 and marks 9, 10 and 11.
        const glm::ivec2 first(glm::max(glm::ceil(center - lid->GetSide() / 2), 0.0f));
        const glm::ivec2 end(glm::min(glm::floor(center + lid->GetSide() / 2), Vec2(SIDE)));
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column) {
                _squares.set(row * SIDE + column);
            }
        }
        _height = position.y;
    }
}

bool LidMap::Hides(const std::array<Vec3, 3>& corners, Vec3 eye) const {
    if (SeaLid::GetEnabled().empty() || eye.y <= _height) {
        return false;
    }
    Vec2 min(SIDE);
    Vec2 max(0);
    for (const Vec3& corner : corners) {
        // Where the line from the corner to the eye crosses the lids' height.
        const Vec3 onLid = Lerp(corner, eye, InverseLerp(corner.y, eye.y, _height));
        min = glm::min(min, Vec2(onLid.x, onLid.z) - _origin);
        max = glm::max(max, Vec2(onLid.x, onLid.z) - _origin);
    }
    // Rounded outward, since the triangle may show through any bare square that the box touches.
    return AreAllLidded(glm::floor(min), glm::ceil(max));
}

bool LidMap::AreAllLidded(glm::ivec2 first, glm::ivec2 end) const {
    // Off the chart nothing is known, so the triangle counts as showing.
    if (first.x < 0 || first.y < 0 || end.x > SIDE || end.y > SIDE) {
        return false;
    }
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            if (!_squares[row * SIDE + column]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace tide
