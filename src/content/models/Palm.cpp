/*
 * Builds a palm from a curved path: flared trunk sections are stacked along it, and two rings of
 * fronds and three nuts are set at its end, the crown. Height moves the crown, while girth, fronds
 * and nuts keep their size.
 */
#include "content/models/Palm.h"

#include "content/models/MeshKit.h"

namespace tide {

using namespace palette;

namespace {

/// Each length flares toward its top, which makes the rings.
void AddTrunk(MeshKit& kit, const std::vector<Vec3>& path, int sides) {
    for (std::size_t index = 0; index + 1 < path.size(); ++index) {
        // Divides by the last section's index, so the path needs at least three points.
        const float radius =
            Lerp(0.22f, 0.13f, static_cast<float>(index) / static_cast<float>(path.size() - 2));
        const Vec3 step = path[index + 1] - path[index];
        const Color bark = WOOD.Shaded(index % 2 == 0 ? 0.86f : 0.98f);
        // Each foot is narrower than the top below it and sinks 0.05 into it, which hides its open
        // end. The first is widened to 0.31 as a base.
        kit.Lathe({{radius * (index == 0 ? 1.4f : 0.82f), -0.05f},
                   {radius * 1.1f, Length(step)},
                   {0, Length(step)}},
                  bark, sides)
            .Aim(step)
            .At(path[index]);
    }
}

/// A ring of fronds that rise by `lift` and hang down again to `droop`.
void AddFronds(MeshKit& kit, Vec3 crown, int count, float reach, float lift, float droop, Color color,
               int segments) {
    for (int frond = 0; frond < count; ++frond) {
        const float length = reach * kit.Random(0.88f, 1.1f);
        const float yaw =
            360 * (static_cast<float>(frond) + kit.Random(-0.15f, 0.15f)) / static_cast<float>(count);
        const Vec3 tip{0, droop + kit.Random(-0.15f, 0.15f), length};
        // `lift` is only the pull point's height: 0.55 with a droop of -0.85 peaks about 0.16
        // above the crown.
        kit.Leaf(MeshKit::Curve({}, {0, lift, length * 0.6f}, tip, segments), reach * 0.42f, kit.Vary(color),
                 0.38f)
            .Turn(0, yaw, 0)
            .At(crown);
    }
}

} // namespace

void BuildPalm(MeshKit& kit, float height, PalmDetail detail) {
    const Vec3 crown{height * 0.26f, height, 0};
    AddTrunk(kit, MeshKit::Curve({}, {height * 0.24f, height * 0.4f, 0}, crown, detail.trunkLengths),
             detail.barkSides);
    AddFronds(kit, crown, 7, 1.9f, 0.55f, -0.85f, LEAF, detail.frondSegments);
    AddFronds(kit, crown, 4, 1.3f, 0.9f, 0.2f, LEAF_LIGHT, detail.frondSegments);
    // `Around` circles the y axis, so it must come before the move to the crown.
    kit.Ball(0.16f, WOOD_DARK, 5).At(0, -0.2f, 0.2f).Around(3).At(crown);
}

} // namespace tide
