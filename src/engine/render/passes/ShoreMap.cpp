/*
 * Charts foam and shallows into a square of texels round the camera, with world x along the
 * columns and world z along the rows. `Update` keeps one chart of the settled marks, redraws it
 * when their stamps or its origin change, and lays the moving marks over a copy each frame. A mark
 * becomes one or more rounded rectangles, and charting these only raises texels, so overlapping
 * marks may come in any order.
 */
#include "engine/render/passes/ShoreMap.h"

#include "engine/render/Sea.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

constexpr float TEXEL_SIZE = ShoreMap::SIZE / ShoreMap::TEXELS;
constexpr float STRIDE = 8;        // Units by which the chart follows the camera.
constexpr float FULL_SHALLOWS = 4; // A mark whose shallows reach less far than this makes less of both.

Vec2 OnWater(Vec3 point) {
    return {point.x, point.z};
}

void Raise(std::uint8_t& value, float share) {
    value = std::max(value, static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255));
}

/// The outermost texels stay blank, because the sampler repeats them to the horizon.
int ToInnerTexel(float offset) {
    // As the end of a loop, 255 is itself left out, so texels 0 and 255 are not written. A patch
    // wholly off one side gets the same start and end, and its loop does not run.
    return std::clamp(FloorToInt(offset / TEXEL_SIZE), 1, ShoreMap::TEXELS - 1);
}

} // namespace

void ShoreMap::Update(Vec2 focus) {
    std::vector<std::uint64_t> settledStamps;
    for (FoamMark* mark : FoamMark::GetEnabled()) {
        // Marks are observed before any is charted, so that both runs of `ChartAll` agree on which
        // are settled.
        mark->_stillness.Observe(mark->GetNode());
        if (mark->_stillness.IsSettled()) {
            settledStamps.push_back(mark->_stillness.GetStamp());
        }
    }
    // Whole strides keep the origin still under small camera moves: a focus at x = 13 rounds to 16
    // and puts the origin at -16.
    const Vec2 origin = glm::round(focus / STRIDE) * STRIDE - SIZE / 2;
    if (_texels.empty() || origin != _origin || settledStamps != _settledStamps) {
        _origin = origin;
        _settledStamps = std::move(settledStamps);
        _texels.assign(TEXELS * TEXELS, {});
        ChartAll(true);
        _settledTexels = _texels;
    }
    // Charting cannot lower a texel, so starting again from the kept chart is what removes last
    // frame's moving marks.
    _texels = _settledTexels;
    ChartAll(false);
}

// Needs an `Update` first, since there are no texels before it.
ShoreMap::Texel ShoreMap::GetTexelAt(Vec2 place) const {
    const Vec2 offset = place - _origin;
    const bool isCharted = offset.x >= 0 && offset.y >= 0 && offset.x < SIZE && offset.y < SIZE;
    return isCharted ? _texels[ToInnerTexel(offset.y) * TEXELS + ToInnerTexel(offset.x)] : Texel{};
}

void ShoreMap::ChartAll(bool settled) {
    for (const FoamMark* mark : FoamMark::GetEnabled()) {
        if (mark->_stillness.IsSettled() == settled) {
            Chart(*mark);
        }
    }
}

void ShoreMap::Chart(const FoamMark& mark) {
    const FoamMark::Shape& shape = mark.GetShape();
    const SceneNode& node = mark.GetNode();
    const Vec2 scale = glm::abs(OnWater(node.GetWorldScale()));
    const float radius = shape.radius * scale.x;
    const auto chartAlong = [&](Vec2 center, Vec2 direction, Vec2 size) {
        // Two equal shore points give no direction; any will do then, as the patch is a mere disc.
        const Vec2 right = SqrLength(Normalized(direction)) > 0 ? Normalized(direction) : Vec2(1, 0);
        Chart(Patch{center, right, size / 2.0f, radius, std::max(shape.shallows, FOAM_REACH)});
    };
    if (shape.shore.empty()) {
        chartAlong(OnWater(node.GetPosition()), OnWater(node.GetRight()), shape.size * scale);
    }
    const auto shoreAt = [&](std::size_t index) {
        const Vec2 point = shape.shore[index % shape.shore.size()];
        return OnWater(node.TransformPoint({point.x, 0, point.y}));
    };
    // The index wraps, so the last point is joined to the first. Only a band along the outline is
    // charted, not all that it encloses.
    for (std::size_t index = 0; index < shape.shore.size(); ++index) {
        const Vec2 from = shoreAt(index);
        const Vec2 to = shoreAt(index + 1);
        chartAlong((from + to) / 2.0f, to - from, {Distance(from, to), 0});
    }
}

void ShoreMap::Chart(const Patch& patch) {
    const Vec2 center = patch.center - _origin;
    const float reach = Length(patch.halfSize) + patch.radius + patch.shallows;
    // Shallows of 1.5 give a strength of 0.375, and foam that reaches about 0.89 units instead of
    // 1.5.
    const float strength = std::min(patch.shallows / FULL_SHALLOWS, 1.0f);
    const float foamReach = FOAM_REACH * Lerp(0.35f, 1, strength);
    const int firstColumn = ToInnerTexel(center.x - reach);
    const int endColumn = ToInnerTexel(center.x + reach + TEXEL_SIZE);
    const int endRow = ToInnerTexel(center.y + reach + TEXEL_SIZE);

    for (int row = ToInnerTexel(center.y - reach); row < endRow; ++row) {
        const float z = (static_cast<float>(row) + 0.5f) * TEXEL_SIZE - center.y;
        for (int column = firstColumn; column < endColumn; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * TEXEL_SIZE - center.x;
            const float along =
                std::max(std::abs(x * patch.right.x + z * patch.right.y) - patch.halfSize.x, 0.0f);
            const float across =
                std::max(std::abs(z * patch.right.x - x * patch.right.y) - patch.halfSize.y, 0.0f);
            // Negative within the rounded edge, which gives full nearness there.
            const float distance = std::sqrt(along * along + across * across) - patch.radius;
            Texel& texel = _texels[row * TEXELS + column];
            Raise(texel.nearness, 1 - distance / foamReach);
            Raise(texel.shallowness, (1 - distance / patch.shallows) * strength);
        }
    }
}

} // namespace tide
