#pragma once

#include "engine/base/Geometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>

namespace tide {

class TiledNavMesh;
struct TileGeometry;

/// The navigation mesh of one agent type in a scene, baked from the solid colliders around its node when it
/// starts. Triggers, characters and the colliders on a `NavMeshObstacle`'s node are left out.
class NavMeshSurface : public Component {
public:
    /// A level that can be crossed although no collider is there, such as water. It spans the whole surface.
    struct Sheet {
        float height = 0; ///< In the world.
        int area = 0;
    };

    std::string agentType;
    /// The colliders on these layers are walls, and ground of area 0.
    LayerMask layers = MaskOfLayer(0);
    std::optional<Sheet> sheet;
    /// The box around the node that is baked.
    Vec3 size{80, 40, 80};

    explicit NavMeshSurface(std::string agentTypeName = {});
    ~NavMeshSurface() override;

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Up to date; null when the agent type is unknown.
    TiledNavMesh* GetMesh();
    [[nodiscard]] TileGeometry Gather(const Bounds& bounds) const;

    std::unique_ptr<TiledNavMesh> _mesh;
};

} // namespace tide
