/*
 * Tells `NavigationWorld` when the box, its pose or its enabled state changes; the carving itself
 * waits until a mesh is next fetched.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavigationWorld.h"

namespace tide {

void NavMeshObstacle::SetSize(Vec3 size) {
    _box.size = size;
    OnPoseChanged();
}

void NavMeshObstacle::SetCenter(Vec3 center) {
    _box.center = center;
    OnPoseChanged();
}

void NavMeshObstacle::OnEnable() {
    WatchPose();
    NavigationWorld::Get().NoteObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    NavigationWorld::Get().NoteObstacle(*this);
}

void NavMeshObstacle::OnPoseChanged() {
    // Changes made while disabled need no report, since `OnEnable` makes one.
    if (IsActiveAndEnabled()) {
        NavigationWorld::Get().NoteObstacle(*this);
    }
}

} // namespace tide
