// The physics world's queries: trigger overlaps after a step, tested exactly
// for the broadphase's trigger pairs, and ray casts.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/ShapeOverlap.h"

namespace Engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {

// Longer rays lose too much precision in Bullet's single-precision fractions.
constexpr float kLongestRay = 100000;

bool OnLayers(std::uint32_t layers, const Collider& collider) {
    // The mask is unsigned, so the shift brings in zeros. With the default mask, every bit but bit
    // 2 is set: layer 2 gives 0 and layer 3 gives 1.
    return ((layers >> collider.sceneObject().layer()) & 1u) != 0;
}

// Calls `visit` with each collider of a broadphase object and its overlap
// shape: a collider's own object, or each solid collider of a body.
template <class Visit>
void ForEachCollider(const btCollisionObject& object, Visit&& visit) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    // Also the case for a body with one centred solid collider, since RefreshBodyShape gives
    // Bullet that collider's shape in place of the compound.
    if (!shape.isCompound()) {
        visit(*static_cast<Collider*>(shape.getUserPointer()), detail::MakeOverlapShape(shape, pose));
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape& child = *compound.getChildShape(i);
        visit(*static_cast<Collider*>(child.getUserPointer()),
              detail::MakeOverlapShape(child, pose * compound.getChildTransform(i)));
    }
}

}  // namespace

// Takes the hits of colliders on the mask's layers: every hit into `all`, or
// only the nearest.
struct PhysicsWorld::RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(int layerMask, std::vector<RawHit>* all) : layers(static_cast<std::uint32_t>(layerMask)), all(all) {}

    // A body's colliders may sit on several layers: they are sorted out hit by hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Replaces Bullet's group and mask test altogether, which is why triggers are met as well
        // as solids.
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object.getCollisionShape()->isCompound()) return true;
        return OnLayers(layers, *ColliderAt(object, -1));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet reports the index of the child that was hit as the triangle
        // index; without shape info, -1 suits a plain shape, where ColliderAt ignores it.
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderAt(*result.m_collisionObject, child);
        // Returning the fraction unchanged drops this hit without shortening the ray, so a
        // collider behind it can still be met.
        if (collider == nullptr || !OnLayers(layers, *collider)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const RawHit hit{collider, static_cast<float>(result.m_hitFraction), FromBullet(normal)};
        // The closest fraction stays as it was, so Bullet goes on reporting hits farther along.
        // m_collisionObject is not set here either, so hasHit() says nothing in this mode.
        if (all != nullptr) {
            all->push_back(hit);
            return m_closestHitFraction;
        }
        // Shortens the ray to this hit, so that Bullet passes over farther ones. Setting
        // m_collisionObject is what makes hasHit() true.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        nearest = hit;
        return result.m_hitFraction;
    }

    std::uint32_t layers;
    std::vector<RawHit>* all;
    // Meaningful only when hasHit() is true.
    RawHit nearest{};
};

// Relies on the pair cache still holding trigger pairs: SolidPairsOnly skips them but leaves them
// in place. PhysicsStep calls this after transforms and colliders have been synced, so the shapes
// are tested at their final poses.
void PhysicsWorld::CollectTriggerOverlaps() {
    overlaps_.clear();
    const btBroadphasePairArray& pairs = dynamics_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const bool trigger0 = (pair.m_pProxy0->m_collisionFilterGroup & btBroadphaseProxy::SensorTrigger) != 0;
        const bool trigger1 = (pair.m_pProxy1->m_collisionFilterGroup & btBroadphaseProxy::SensorTrigger) != 0;
        if (!trigger0 && !trigger1) continue;
        CollectPairOverlaps(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                            *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    }
}

// Tests every collider of one object against every collider of the other, because a body's
// broadphase bounds cover all its solid colliders and the pair alone does not tell which of them
// touch. The cheap trigger test comes before the exact overlap.
void PhysicsWorld::CollectPairOverlaps(const btCollisionObject& a, const btCollisionObject& b) {
    ForEachCollider(a, [&](Collider& first, const detail::OverlapShape& firstShape) {
        ForEachCollider(b, [&](Collider& second, const detail::OverlapShape& secondShape) {
            if (FormsTriggerPair(first, second) && detail::Overlap(firstShape, secondShape)) {
                overlaps_.push_back({&first, &second});
            }
        });
    });
}

float PhysicsWorld::RayLength(const Ray& ray, float maxDistance) {
    // Written as a negation so that a NaN distance also gives 0, which callers take as no cast. An
    // infinite distance comes out as 100000.
    if (!(maxDistance > 0) || ray.direction.normalized().sqrMagnitude() == 0) return 0;
    return std::min(maxDistance, kLongestRay);
}

void PhysicsWorld::CastRay(const Ray& ray, float length, RayCallback& callback) {
    // Transforms moved by code since the last step are placed first, so the ray meets objects
    // where they are now.
    SyncMovedBodies();
    SyncMovedColliders();
    dynamics_->rayTest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction.normalized() * length), callback);
}

RaycastHit PhysicsWorld::MakeHit(const Ray& ray, float length, const RawHit& raw) {
    // `length` must be the one the ray was cast with, as Bullet's fraction is relative to it:
    // fraction 0.2 of a 50 unit ray is a distance of 10.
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
    // Reuses the member buffer between calls. It is cleared before the length check, so an invalid
    // ray yields no stale hits and still clears `results`.
    hits_.clear();
    const float length = RayLength(ray, maxDistance);
    if (length > 0) {
        RayCallback callback(layerMask, &hits_);
        CastRay(ray, length, callback);
    }
    // Bullet reports hits in the order of its tree walk, not by distance, so they are sorted
    // before being cut to the span's size.
    std::sort(hits_.begin(), hits_.end(), [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    const std::size_t count = std::min(hits_.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        // With 5 hits and 3 entries the nearest 3 are written; with 2 hits the third entry is
        // reset.
        results[i] = i < count ? MakeHit(ray, length, hits_[i]) : RaycastHit{};
    }
    return static_cast<int>(count);
}

}  // namespace Engine
