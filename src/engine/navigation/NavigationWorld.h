#pragma once

#include "engine/base/Ref.h"
#include "engine/navigation/TileBaker.h"

namespace tide {

class NavMeshObstacle;
class NavMeshSurface;
class TiledNavMesh;

/// The run's agent types, surfaces and obstacles. Changes are only noted until a mesh is asked for.
class NavigationWorld {
public:
    std::vector<NavAgentType> agentTypes;
    std::vector<Ref<NavMeshSurface>> surfaces;

    static NavigationWorld& Get();

    /// The up-to-date mesh of the surface enabled last for that agent type, or null.
    TiledNavMesh* GetMesh(int agentTypeId);
    void MarkStale();

    /// It has come, moved, changed size or gone.
    void NoteObstacle(NavMeshObstacle& obstacle);
    /// Marks the tiles under the noted obstacles as stale.
    void UpdateObstacles();
    [[nodiscard]] std::vector<Footprint> FindObstacles(const Bounds& bounds) const;

private:
    struct Carving {
        Ref<NavMeshObstacle> obstacle;
        std::optional<Footprint> footprint;
        bool isStale = true;
    };

    void Update(Carving& carving);
    void MarkStale(const std::optional<Footprint>& footprint);

    std::vector<Carving> _carvings;
    bool _hasStaleCarvings = false;
};

} // namespace tide
