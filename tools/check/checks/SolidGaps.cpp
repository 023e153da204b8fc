#include "check/checks/SolidGaps.h"

#include "content/scenes/SeaAndSky.h"
#include "content/templates/hero/Hero.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// A solid upright post, seen from above.
struct Post {
    const SceneNode* node;
    Vec2 middle;
    float radius;
    float ground; ///< The height of the ground it stands on.
};

std::vector<Post> FindPosts(const SceneNode& root) {
    std::vector<Post> posts;
    for (const CapsuleCollider* solid :
         root.GetComponentsInChildren<CapsuleCollider>(Search::IncludeInactive)) {
        if (solid->IsTrigger()) {
            continue;
        }
        const SceneNode& node = solid->GetNode();
        const Vec3 middle = node.TransformPoint(solid->GetCenter());
        const Vec3 scale = glm::abs(node.GetWorldScale());
        posts.push_back({&node,
                         {middle.x, middle.z},
                         solid->GetRadius() * std::max(scale.x, scale.z),
                         node.GetPosition().y});
    }
    return posts;
}

/// The thing that a solid belongs to, rather than the solid's own node.
std::string NameOwner(const SceneNode& solid) {
    const SceneNode* parent = solid.GetParent();
    return solid.GetName() == "Obstacle" && parent ? parent->GetPath() : solid.GetPath();
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return Distance(point, from + along * share);
}

/// A third solid across the gap between the two closes it.
bool IsClosed(const Post& a, const Post& b, const std::vector<Post>& posts) {
    const Vec2 across = glm::normalize(b.middle - a.middle);
    const Vec2 from = a.middle + across * a.radius;
    const Vec2 to = b.middle - across * b.radius;
    return std::ranges::any_of(posts, [&](const Post& other) {
        return &other != &a && &other != &b && DistanceToSegment(other.middle, from, to) < other.radius;
    });
}

} // namespace

void CheckSolidGaps(const SceneNode& root, const std::string& place, Findings& findings) {
    constexpr float HERO_WIDTH = 2 * HERO_BODY_RADIUS;
    const std::vector<Post> posts = FindPosts(root);
    for (std::size_t first = 0; first < posts.size(); ++first) {
        for (std::size_t second = first + 1; second < posts.size(); ++second) {
            const Post& a = posts[first];
            const Post& b = posts[second];
            const float gap = Distance(a.middle, b.middle) - a.radius - b.radius;
            const bool apart = a.node->GetParent() != b.node->GetParent();
            if (apart && gap > 0 && gap < HERO_WIDTH && std::min(a.ground, b.ground) > WATER_LINE &&
                !IsClosed(a, b, posts)) {
                findings.Add(place,
                             fmt::format("{} at ({:.1f}, {:.1f}) and {} at ({:.1f}, {:.1f}) leave a gap of "
                                         "{:.2f}, narrower than the hero",
                                         NameOwner(*a.node), a.middle.x, a.middle.y, NameOwner(*b.node),
                                         b.middle.x, b.middle.y, gap));
            }
        }
    }
}

} // namespace tide
