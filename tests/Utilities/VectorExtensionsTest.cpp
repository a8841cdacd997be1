/*
 * Checks splitting vectors into components, replacing chosen components by position, and measuring
 * distance on the ground plane without y. The inputs are small whole numbers, so the expected
 * results can be worked out by hand.
 */
#include "Utilities/VectorExtensions.h"

#include <gtest/gtest.h>

namespace Kestrow::Utilities {
namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(VectorExtensions, DeconstructUnpacksComponents) {
    const auto [x, y, z] = VectorExtensions::Deconstruct(Vector3(1, 2, 3));
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(z, 3.0f);
    const auto [u, v] = VectorExtensions::Deconstruct(Vector2(4, 5));
    EXPECT_EQ(u, 4.0f);
    EXPECT_EQ(v, 5.0f);
}

TEST(VectorExtensions, WithReplacesOnlyTheGivenComponents) {
    const Vector3 v(1, 2, 3);
    struct Case { Vector3 actual; Vector3 expected; };
    // std::nullopt holds the place of a component to keep, which lets a later one be set. The 0.0f
    // case shows that zero replaces the old value and is not taken as absent.
    const Case cases[] = {
        {VectorExtensions::With(v), {1, 2, 3}},
        {VectorExtensions::With(v, 9.0f), {9, 2, 3}},
        {VectorExtensions::With(v, std::nullopt, 9.0f), {1, 9, 3}},
        {VectorExtensions::With(v, std::nullopt, std::nullopt, 0.0f), {1, 2, 0}},
        {VectorExtensions::With(v, 7.0f, 8.0f, 9.0f), {7, 8, 9}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual.x, c.expected.x);
        EXPECT_EQ(c.actual.y, c.expected.y);
        EXPECT_EQ(c.actual.z, c.expected.z);
    }
    const Vector2 flat = VectorExtensions::With(Vector2(1, 2), std::nullopt, 5.0f);
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 5.0f);
}

TEST(VectorExtensions, DistanceXZIgnoresHeight) {
    // The differences are 3 in x and 4 in z, so the distance is 5 and its square 25. The height
    // difference of 12 would make it 13 if y were counted.
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceXZ({0, 5, 0}, {3, -7, 4}), 5);
    EXPECT_FLOAT_EQ(VectorExtensions::SqrDistanceXZ({0, 5, 0}, {3, -7, 4}), 25);
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceXZ({1, 0, 1}, {1, 100, 1}), 0);
}

} // namespace
} // namespace Kestrow::Utilities
