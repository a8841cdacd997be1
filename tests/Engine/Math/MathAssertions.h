/*
 * Gives tests tolerant comparisons for vectors and rotations that print both values when they
 * fail. The comparisons return assertion results, so they are meant to be wrapped in EXPECT_TRUE
 * or ASSERT_TRUE.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Testing {

// Near finds these overloads by ordinary lookup where it is defined, because its argument types
// live in the outer namespace. An overload for another vector type must therefore be declared
// above it.
inline std::string Describe(const Vector3& v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

inline std::string Describe(const Vector2& v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ")";
    return text.str();
}

inline std::string Describe(const Quaternion& q) {
    std::ostringstream text;
    text << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
    return text.str();
}

template <typename V>
::testing::AssertionResult Near(const V& actual, const V& expected, float tolerance = 1e-5f) {
    // Measures the length of the difference, not each component. The limit itself passes, and a
    // NaN fails because it compares false.
    if ((actual - expected).magnitude() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Describe(actual) << " is not within " << tolerance << " of "
                                         << Describe(expected);
}

// Same rotation, whatever the sign of the quaternions.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 1e-3f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Describe(actual) << " differs from " << Describe(expected) << " by "
                                         << angle << " degrees";
}

} // namespace Engine::Testing
