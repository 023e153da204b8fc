/*
 * Lays a rope model from its holder to another node by turning and stretching it, once when it is
 * hung and then after each frame's movement.
 */
#include "game/sea/RopeBeh.h"

#include "game/core/scene/ObjectsPool.h"

namespace tide {

void RopeBeh::Stretch(SceneNode& rope, SceneNode& holder, SceneNode& end, float thickness) {
    rope.SetParent(&holder);
    rope.SetLocalPosition({}).SetActive(true);
    // A rope from the pool may still carry the component from earlier use.
    auto& taut = rope.GetOrAddComponent<RopeBeh>();
    taut._end = end;
    taut._thickness = thickness;
    taut.Tighten();
}

void RopeBeh::ReturnAll(SceneNode& holder) {
    for (SceneNode* rope : holder.GetChildren()) {
        ObjectsPool::ReturnObject(rope);
    }
}

void RopeBeh::Tighten() {
    if (_end) {
        const Vec3 span = _end->GetPosition() - GetNode().GetPosition();
        GetNode().LookAlong(span).SetLocalScale({_thickness, _thickness, Length(span)});
    }
}

} // namespace tide
