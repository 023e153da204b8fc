#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// One bit for each kind of ground. Area 0 is plain walkable ground; the game gives meaning to the others.
using AreaMask = std::uint32_t;

inline constexpr int AREA_COUNT = 16;
inline constexpr AreaMask ALL_AREAS = ~AreaMask{0};

/// The build of those who share a navigation mesh.
struct NavAgentType {
    std::string name;
    float radius = 0.35f;
    float height = 1.8f;
    float stepHeight = 0.75f;
    float slopeLimit = 45; ///< Degrees.
};

/// Whose mesh a query uses, and which of its areas.
struct NavMeshFilter {
    int agentTypeId = 0;
    AreaMask areaMask = ALL_AREAS;
};

enum class PathStatus { Complete, Partial, Invalid };

/// A way as straight legs. The first corner is the start; a partial path ends as near the goal as it can, and
/// an invalid one has no corners.
struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;

    [[nodiscard]] bool IsFound() const { return status != PathStatus::Invalid; }
};

/// Questions about where agents can walk, answered at once from the enabled `NavMeshSurface` of their type.
class NavMesh {
public:
    /// Returns the type's id; ids count from 0. Defining a name again replaces its measures.
    static int DefineAgentType(const NavAgentType& type);
    [[nodiscard]] static std::optional<int> FindAgentType(std::string_view name);

    /// Invalid when either end is more than about a stride away from the mesh.
    static NavMeshPath CalculatePath(Vec3 start, Vec3 goal, const NavMeshFilter& filter);

    /// The nearest point of the mesh within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, const NavMeshFilter& filter);

    /// Says that the colliders under the surfaces have changed. The next query bakes again whatever differs.
    static void MarkStale();
};

} // namespace tide
