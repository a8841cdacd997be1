// The physics world's queries: trigger overlaps after a step and ray casts,
// both against the query world, where each collider is an object of its own.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdint>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {

// Longer rays lose too much precision in Bullet's single-precision fractions.
constexpr float kLongestRay = 100000;

Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

bool Touching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

}  // namespace

// Takes the hits of colliders on the mask's layers: every hit into `all`, or
// only the nearest.
struct PhysicsWorld::RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(int layerMask, std::vector<RawHit>* all) : layers(static_cast<std::uint32_t>(layerMask)), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& collider = ColliderOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return ((layers >> collider.sceneObject().layer()) & 1u) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const RawHit hit{&ColliderOf(*result.m_collisionObject), static_cast<float>(result.m_hitFraction),
                         FromBullet(normal)};
        if (all != nullptr) {
            all->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        nearest = hit;
        return result.m_hitFraction;
    }

    std::uint32_t layers;
    std::vector<RawHit>* all;
    RawHit nearest{};
};

void PhysicsWorld::CollectTriggerOverlaps() {
    queries_->performDiscreteCollisionDetection();
    overlaps_.clear();
    const int manifolds = queryDispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *queryDispatcher_->getManifoldByIndexInternal(i);
        if (!Touching(manifold)) continue;
        Collider& a = ColliderOf(*manifold.getBody0());
        Collider& b = ColliderOf(*manifold.getBody1());
        if (FormsTriggerPair(a, b)) overlaps_.push_back({&a, &b});
    }
}

float PhysicsWorld::RayLength(const Ray& ray, float maxDistance) {
    if (!(maxDistance > 0) || ray.direction.normalized().sqrMagnitude() == 0) return 0;
    return std::min(maxDistance, kLongestRay);
}

void PhysicsWorld::CastRay(const Ray& ray, float length, RayCallback& callback) {
    SyncMovedColliders();
    queries_->rayTest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction.normalized() * length), callback);
}

RaycastHit PhysicsWorld::MakeHit(const Ray& ray, float length, const RawHit& raw) {
    const float distance = raw.fraction * length;
    return RaycastHit{raw.collider, ray.origin + ray.direction.normalized() * distance, raw.normal.normalized(),
                      distance};
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const float length = RayLength(ray, maxDistance);
    if (length == 0) return std::nullopt;
    RayCallback callback(layerMask, nullptr);
    CastRay(ray, length, callback);
    if (!callback.hasHit()) return std::nullopt;
    return MakeHit(ray, length, callback.nearest);
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
    hits_.clear();
    const float length = RayLength(ray, maxDistance);
    if (length > 0) {
        RayCallback callback(layerMask, &hits_);
        CastRay(ray, length, callback);
    }
    std::sort(hits_.begin(), hits_.end(), [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    const std::size_t count = std::min(hits_.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i] = i < count ? MakeHit(ray, length, hits_[i]) : RaycastHit{};
    }
    return static_cast<int>(count);
}

}  // namespace Engine
