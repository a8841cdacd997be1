/*
 * Static front for the current runtime's physics: ray casts go to its PhysicsWorld, while gravity
 * is read and written in the project settings. PhysicsStep notices a changed gravity there and
 * applies it to the bodies.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return Current().GetSubsystem<PhysicsWorld>().Raycast(ray, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
    return Current().GetSubsystem<PhysicsWorld>().RaycastNonAlloc(ray, results, maxDistance, layerMask);
}

Vector3 Physics::gravity() { return Current().project().gravity; }

void Physics::SetGravity(const Vector3& gravity) { Current().project().gravity = gravity; }

}  // namespace Engine
