/*
 * Finds the time interval in which a straight move stays within a radius of a segment. The closest
 * time is solved directly; if even that is too far, there is no interval. Otherwise it serves as a
 * known inside point from which each end is searched.
 */
#include "Core/Rubber/SwipeSweep.h"

#include <algorithm>

namespace Core::Rubber {

namespace {

using Engine::Vector3;

constexpr float kEpsilon = 1e-10f;
// Halvings of the search for the edges of the interval (2^-24 of the move).
constexpr int kBisections = 24;

float DistanceToSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    // This is the squared length; a segment shorter than the threshold counts as the point `a`,
    // which avoids dividing by nearly zero.
    const float length = Vector3::Dot(ab, ab);
    const float t = length <= kEpsilon ? 0.0f : std::clamp(Vector3::Dot(point - a, ab) / length, 0.0f, 1.0f);
    return (point - (a + ab * t)).magnitude();
}

// The time on the move from p0 to p1 that comes closest to the segment a-b.
float ClosestTime(const Vector3& p0, const Vector3& p1, const Vector3& a, const Vector3& b) {
    const Vector3 d1 = p1 - p0;
    const Vector3 d2 = b - a;
    const Vector3 r = p0 - a;
    const float moveLength = Vector3::Dot(d1, d1);
    const float segmentLength = Vector3::Dot(d2, d2);
    if (moveLength <= kEpsilon) return 0.0f;
    const float c = Vector3::Dot(d1, r);
    if (segmentLength <= kEpsilon) return std::clamp(-c / moveLength, 0.0f, 1.0f);
    const float f = Vector3::Dot(d2, r);
    const float bd = Vector3::Dot(d1, d2);
    const float denominator = moveLength * segmentLength - bd * bd;
    // A near-zero denominator means parallel lines, where time 0 serves unless the clamping below
    // replaces it. Moving from (0,0,0) to (10,0,0) past a segment from (5,-1,0) to (5,1,0) gives
    // 200 / 400 = 0.5.
    float s = denominator > kEpsilon ? std::clamp((bd * f - c * segmentLength) / denominator, 0.0f, 1.0f) : 0.0f;
    const float t = (bd * s + f) / segmentLength;
    // The nearest point of the line lies beyond an end of the segment, so the time is solved again
    // for that end alone.
    if (t < 0.0f) {
        s = std::clamp(-c / moveLength, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        s = std::clamp((bd - c) / moveLength, 0.0f, 1.0f);
    }
    return s;
}

}  // namespace

std::optional<SweepInterval> SweepAgainstSegment(const Vector3& from, const Vector3& to, const Vector3& a,
                                                 const Vector3& b, float radius) {
    const auto distanceAt = [&](float time) { return DistanceToSegment(from + (to - from) * time, a, b); };
    const float closest = ClosestTime(from, to, a, b);
    if (distanceAt(closest) > radius) return std::nullopt;
    // Outside at `outside`, inside at `inside`: closes in on the crossing.
    const auto edge = [&](float outside, float inside) {
        // The move already starts or ends within the radius, so the interval reaches 0 or 1
        // exactly.
        if (distanceAt(outside) <= radius) return outside;
        for (int i = 0; i < kBisections; ++i) {
            const float middle = (outside + inside) / 2.0f;
            (distanceAt(middle) <= radius ? inside : outside) = middle;
        }
        // Returning the inside bound keeps the reported time within the radius, never just short
        // of it.
        return inside;
    };
    return SweepInterval{edge(0.0f, closest), edge(1.0f, closest)};
}

}  // namespace Core::Rubber
