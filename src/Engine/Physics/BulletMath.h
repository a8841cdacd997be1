#pragma once

// Conversions between the engine's math types and Bullet's. Both use the same
// quaternion and cross-product formulas, so poses carry over unchanged.
#include <LinearMath/btTransform.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine::detail {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

}  // namespace Engine::detail
