#include "check/checks/SolidGaps.h"

#include "content/scenes/SeaAndSky.h"
#include "content/templates/hero/Hero.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace tide {

namespace {

/// A solid that stands upright, seen from above: a round post, or a box turned about the vertical.
struct Solid {
    const SceneNode* node;
    Vec2 middle;
    float radius = 0;       ///< Of a post.
    Vec2 across{}, along{}; ///< A box's half sides, each along its own axis.
    float ground;           ///< The height of the ground it stands on.

    [[nodiscard]] bool IsBox() const { return radius == 0; }

    /// The point of the solid nearest to `point`: the point itself where it lies inside.
    [[nodiscard]] Vec2 GetNearest(Vec2 point) const {
        const Vec2 off = point - middle;
        if (!IsBox()) {
            return Length(off) <= radius ? point : middle + glm::normalize(off) * radius;
        }
        const auto reach = [&off](Vec2 half) {
            const float length = Length(half);
            return length > 0 ? half / length * std::clamp(glm::dot(off, half) / length, -length, length)
                              : Vec2(0);
        };
        return middle + reach(across) + reach(along);
    }

    [[nodiscard]] std::array<Vec2, 4> GetCorners() const {
        return {middle + across + along, middle + across - along, middle - across - along,
                middle - across + along};
    }
};

std::vector<Solid> FindSolids(const SceneNode& root) {
    std::vector<Solid> solids;
    for (const CapsuleCollider* post :
         root.GetComponentsInChildren<CapsuleCollider>(Search::IncludeInactive)) {
        if (post->IsTrigger()) {
            continue;
        }
        const SceneNode& node = post->GetNode();
        const Vec3 middle = node.TransformPoint(post->GetCenter());
        const Vec3 scale = glm::abs(node.GetWorldScale());
        solids.push_back({.node = &node,
                          .middle = {middle.x, middle.z},
                          .radius = post->GetRadius() * std::max(scale.x, scale.z),
                          .ground = node.GetPosition().y});
    }
    for (const BoxCollider* box : root.GetComponentsInChildren<BoxCollider>(Search::IncludeInactive)) {
        if (box->IsTrigger()) {
            continue;
        }
        const SceneNode& node = box->GetNode();
        const Vec3 middle = node.TransformPoint(box->GetCenter());
        const auto half = [&](Vec3 axis) {
            const Vec3 reach = node.TransformPoint(box->GetCenter() + axis * box->GetSize() / 2.0f) - middle;
            return Vec2(reach.x, reach.z);
        };
        solids.push_back({.node = &node,
                          .middle = {middle.x, middle.z},
                          .across = half(axis::RIGHT),
                          .along = half(axis::FORWARD),
                          .ground = node.GetPosition().y});
    }
    return solids;
}

/// The nearest points of two solids, and the gap between them: 0 where they touch or overlap.
struct Gap {
    Vec2 from, to;
    float width;
};

Gap MeasureGap(const Solid& a, const Solid& b) {
    if (!a.IsBox()) {
        const Vec2 to = b.GetNearest(a.middle);
        const Vec2 from = a.GetNearest(to);
        return {from, to, std::max(Distance(a.middle, to) - a.radius, 0.0f)};
    }
    if (!b.IsBox()) {
        const Gap gap = MeasureGap(b, a);
        return {gap.to, gap.from, gap.width};
    }
    // Apart, two boxes come nearest at a corner of one of them.
    Gap nearest{a.middle, b.middle, INFINITY};
    for (const auto& [one, other, isSwapped] : {std::tuple(&a, &b, false), std::tuple(&b, &a, true)}) {
        for (const Vec2 corner : one->GetCorners()) {
            const Vec2 onOther = other->GetNearest(corner);
            if (const float width = Distance(corner, onOther); width < nearest.width) {
                nearest = isSwapped ? Gap{onOther, corner, width} : Gap{corner, onOther, width};
            }
        }
    }
    return nearest;
}

/// The thing that a solid belongs to, rather than the solid's own node.
std::string NameOwner(const SceneNode& solid) {
    const SceneNode* parent = solid.GetParent();
    return solid.GetName() == "Obstacle" && parent ? parent->GetPath() : solid.GetPath();
}

/// A third solid across the gap between the two closes it.
bool IsClosed(const Solid& a, const Solid& b, const Gap& gap, const std::vector<Solid>& solids) {
    constexpr int SAMPLES = 8;
    return std::ranges::any_of(solids, [&](const Solid& other) {
        if (&other == &a || &other == &b) {
            return false;
        }
        for (int step = 1; step < SAMPLES; ++step) {
            const Vec2 point = Lerp(gap.from, gap.to, static_cast<float>(step) / SAMPLES);
            if (other.GetNearest(point) == point) {
                return true;
            }
        }
        return false;
    });
}

} // namespace

void CheckSolidGaps(const SceneNode& root, const std::string& place, Findings& findings) {
    constexpr float HERO_WIDTH = 2 * HERO_BODY_RADIUS;
    const std::vector<Solid> solids = FindSolids(root);
    for (std::size_t first = 0; first < solids.size(); ++first) {
        for (std::size_t second = first + 1; second < solids.size(); ++second) {
            const Solid& a = solids[first];
            const Solid& b = solids[second];
            // The boxes laid round what a thing draws meet edge to edge; its round solids may stand apart.
            const bool isOneThing = a.node->GetParent() == b.node->GetParent();
            const bool apart = a.node != b.node && (!isOneThing || !a.IsBox() || !b.IsBox());
            if (!apart || std::min(a.ground, b.ground) <= WATER_LINE) {
                continue;
            }
            const Gap gap = MeasureGap(a, b);
            if (gap.width > 0 && gap.width < HERO_WIDTH && !IsClosed(a, b, gap, solids)) {
                findings.Add(place,
                             fmt::format("{} at ({:.1f}, {:.1f}) and {} at ({:.1f}, {:.1f}) leave a gap of "
                                         "{:.2f}, narrower than the hero",
                                         NameOwner(*a.node), a.middle.x, a.middle.y, NameOwner(*b.node),
                                         b.middle.x, b.middle.y, gap.width));
            }
        }
    }
}

} // namespace tide
