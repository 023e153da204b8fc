/*
 * Sets a new deadline at each enabling, so that a reused node gets its full time again.
 */
#include "game/core/scene/SelfRemoval.h"

#include "engine/base/Time.h"
#include "game/core/scene/ObjectsPool.h"

namespace tide {

void ObjectAutoDestruction::OnEnable() {
    _destroyTime = Time::GetRealTime() + timeOut;
}

void ObjectAutoDestruction::OnUpdate() {
    if (Time::GetRealTime() >= _destroyTime) {
        ObjectsPool::ReturnObject(GetNode());
    }
}

} // namespace tide
