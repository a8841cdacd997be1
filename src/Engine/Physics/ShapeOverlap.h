#pragma once

// Exact overlap tests between the collider shapes (sphere, box, capsule), for
// trigger contacts: a sphere is a capsule without length, so three tests
// cover every pair. Touching counts as overlapping.
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Engine::detail {

struct OverlapShape {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    btTransform pose;       // world pose of the shape's centre and axes
    btVector3 extents;      // a box's half extents; a capsule's radius (x) and half segment length along y (y)
};

// The overlap shape of one of the collider shapes at a world pose.
OverlapShape MakeOverlapShape(const btCollisionShape& shape, const btTransform& pose);

bool Overlap(const OverlapShape& a, const OverlapShape& b);

}  // namespace Engine::detail
