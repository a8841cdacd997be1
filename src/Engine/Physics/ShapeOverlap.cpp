/*
 * Decides whether two collider shapes overlap at given world poses. MakeOverlapShape reduces a
 * Bullet shape to a capsule or a box, and Overlap picks the test for the pair. Where a capsule
 * takes part, the test measures the distance from its core segment to the other shape and compares
 * it with the radii; two boxes are tested by separating axes. Distances stay squared throughout,
 * which saves square roots.
 */
#include "Engine/Physics/ShapeOverlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Engine::detail {

namespace {

// Golden-section steps for the distance of a segment to a box: the interval
// shrinks to 0.618^40 (about 4e-9) of the segment.
constexpr int kSegmentSearchSteps = 40;
// Cross products of nearly parallel box axes are no separating axes.
constexpr btScalar kParallel = 1e-6f;

// The core line of a capsule in world space; both ends coincide for a sphere.
struct Segment {
    btVector3 from;
    btVector3 to;
};

Segment SegmentOf(const OverlapShape& capsule) {
    // Column 1 of the basis is the capsule's y axis in world space. An upright capsule centred at
    // height 2 with half length 1.5 runs from 0.5 to 3.5.
    const btVector3 half = capsule.pose.getBasis().getColumn(1) * capsule.extents.y();
    return {capsule.pose.getOrigin() - half, capsule.pose.getOrigin() + half};
}

btScalar Clamp01(btScalar value) { return std::clamp(value, btScalar(0), btScalar(1)); }

// The squared distance between two segments (closest points of two lines,
// clamped to the segments).
btScalar SegmentSegmentDistance2(const Segment& s1, const Segment& s2) {
    const btVector3 d1 = s1.to - s1.from;
    const btVector3 d2 = s2.to - s2.from;
    const btVector3 r = s1.from - s2.from;
    const btScalar a = d1.length2();
    const btScalar e = d2.length2();
    const btScalar f = d2.dot(r);
    btScalar s = 0;
    btScalar t = 0;
    // a and e are squared lengths and serve as divisors below, so segments shrunk to points are
    // handled apart.
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
    if (a <= SIMD_EPSILON) {
        t = Clamp01(f / e);
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = Clamp01(-c / a);
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denominator = a * e - b * b;
            // Parallel segments give a zero denominator; any s will do as a start, because t is
            // derived from it and s is corrected if t leaves its range.
            s = denominator > 0 ? Clamp01((b * f - c * e) / denominator) : 0;
            t = (b * s + f) / e;
            // When t falls off the second segment, it is held at that end and s is solved again
            // for it. With s1 from (0,0,0) to (2,0,0) and s2 from (3,1,0) to (3,4,0), t comes out
            // as -1/3 and becomes 0, s is clamped from 1.5 to 1, and the squared distance is 2.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((s1.from + d1 * s) - (s2.from + d2 * t)).length2();
}

// The squared distance of a point (in the box's frame) to a box centred at
// the origin.
btScalar PointBoxDistance2(const btVector3& point, const btVector3& half) {
    btScalar sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Only the excess beyond a face counts, so a point inside gives 0. For half extents of 1,
        // the point (3, 0.5, -2) gives 4 + 0 + 1 = 5.
        const btScalar outside = std::fabs(point[axis]) - half[axis];
        if (outside > 0) sum += outside * outside;
    }
    return sum;
}

// The distance to a box is convex along a segment, so a golden-section search
// finds its least value.
btScalar SegmentBoxDistance2(const Segment& segment, const OverlapShape& box) {
    // In the box's own frame the box is axis-aligned, as PointBoxDistance2 needs.
    const btTransform toBox = box.pose.inverse();
    const btVector3 from = toBox * segment.from;
    const btVector3 along = toBox * segment.to - from;
    auto at = [&](btScalar t) { return PointBoxDistance2(from + along * t, box.extents); };
    if (along.length2() <= SIMD_EPSILON) return at(0);
    // About 0.618, whose square equals 1 minus itself. That lets one probe be reused in each step:
    // cutting [0, 1] to [0, 0.618] puts the new right probe at 0.382, where the old left one was.
    const btScalar ratio = (std::sqrt(btScalar(5)) - 1) / 2;
    btScalar low = 0;
    btScalar high = 1;
    btScalar left = high - ratio * (high - low);
    btScalar right = low + ratio * (high - low);
    btScalar atLeft = at(left);
    btScalar atRight = at(right);
    // A probe at distance 0 is already inside the box, and no smaller value exists.
    for (int step = 0; step < kSegmentSearchSteps && atLeft > 0 && atRight > 0; ++step) {
        if (atLeft <= atRight) {
            high = right;
            right = left;
            atRight = atLeft;
            left = high - ratio * (high - low);
            atLeft = at(left);
        } else {
            low = left;
            left = right;
            atLeft = atRight;
            right = low + ratio * (high - low);
            atRight = at(right);
        }
    }
    // The probes lie strictly between the ends, so the ends are measured too, in case one of them
    // is the nearest point.
    return std::min({atLeft, atRight, at(0), at(1)});
}

// Separating axes of two boxes: their 3 + 3 face normals and the 9 cross
// products of their edges.
bool BoxesOverlap(const OverlapShape& a, const OverlapShape& b) {
    const btMatrix3x3& basisA = a.pose.getBasis();
    const btMatrix3x3& basisB = b.pose.getBasis();
    btVector3 axesA[3];
    btVector3 axesB[3];
    for (int i = 0; i < 3; ++i) {
        axesA[i] = basisA.getColumn(i);
        axesB[i] = basisB.getColumn(i);
    }
    const btVector3 between = b.pose.getOrigin() - a.pose.getOrigin();
    auto separates = [&](const btVector3& axis) {
        btScalar reach = 0;
        for (int i = 0; i < 3; ++i) {
            // Sums how far both boxes extend along the axis. The axis need not have length 1,
            // since both sides of the comparison scale with it. Cubes of half extent 1 whose
            // centres are 2 apart along x give 2 > 2, so touching does not separate them.
            reach += a.extents[i] * std::fabs(axesA[i].dot(axis)) + b.extents[i] * std::fabs(axesB[i].dot(axis));
        }
        return std::fabs(between.dot(axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const btVector3 axis = axesA[i].cross(axesB[j]);
            // A near-zero cross product would leave the comparison to rounding error; the face
            // normals already cover parallel edges.
            if (axis.length2() > kParallel && separates(axis)) return false;
        }
    }
    return true;
}

}  // namespace

OverlapShape MakeOverlapShape(const btCollisionShape& shape, const btTransform& pose) {
    OverlapShape result;
    result.pose = pose;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        result.kind = OverlapShape::Kind::Box;
        // Bullet stores a box's half extents less its collision margin, so the margin is added
        // back to get the full size.
        result.extents = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        result.extents = btVector3(capsule.getRadius(), capsule.getHalfHeight(), 0);
        break;
    }
    // Whatever is neither box nor capsule is cast to a sphere unchecked, so callers must pass only
    // these three shapes. The kind keeps its default, Capsule, with half length 0.
    default:
        result.extents = btVector3(static_cast<const btSphereShape&>(shape).getRadius(), 0, 0);
        break;
    }
    return result;
}

bool Overlap(const OverlapShape& a, const OverlapShape& b) {
    using Kind = OverlapShape::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    // Puts the capsule first. This recurses once at most, because two boxes were handled above.
    if (a.kind == Kind::Box) return Overlap(b, a);
    const btScalar radius = a.extents.x();
    if (b.kind == Kind::Box) return SegmentBoxDistance2(SegmentOf(a), b) <= radius * radius;
    // Radii 0.5 and 1 overlap when the squared segment distance is at most 2.25.
    const btScalar reach = radius + b.extents.x();
    return SegmentSegmentDistance2(SegmentOf(a), SegmentOf(b)) <= reach * reach;
}

}  // namespace Engine::detail
