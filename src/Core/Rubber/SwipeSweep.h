#pragma once

#include <optional>

#include "Engine/Math/Vector3.h"

namespace Core::Rubber {

// The part of a straight move from `from` to `to` (times 0 to 1) that lies
// within `radius` of the segment from `a` to `b`, or nothing when the move
// stays farther away. The distance to a segment along a straight move first
// falls and then rises, so that part is one interval.
struct SweepInterval {
    float enter;
    float exit;
};
std::optional<SweepInterval> SweepAgainstSegment(const Engine::Vector3& from, const Engine::Vector3& to,
                                                 const Engine::Vector3& a, const Engine::Vector3& b, float radius);

}  // namespace Core::Rubber
