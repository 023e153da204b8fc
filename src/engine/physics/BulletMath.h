/*
 * Converts vectors and rotations between the engine's types and Bullet's, one component at a time,
 * with a rotation's w last.
 */
#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

namespace tide {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace tide
