/*
 * Checks Matrix4x4 by its effect on points and vectors as well as by its elements: composition
 * order, storage layout, inverses and the two projections. Expected values are either worked out
 * by hand or built a second way from simpler matrices. NearMatrix compares whole matrices, while
 * Near from the shared assertions compares the transformed points.
 */
#include "Engine/Math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Engine/Math/Mathf.h"
#include "MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    // Stops at the first element that is out of tolerance, going row by row, so a failure names
    // one position and both of its values.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (std::abs(actual(row, column) - expected(row, column)) > tolerance) {
                return ::testing::AssertionFailure() << "element (" << row << ", " << column << ") is "
                                                     << actual(row, column) << ", expected " << expected(row, column);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::AngleAxis(90, Vector3::up), {2, 2, 2});
    // (1, 0, 0) is scaled to (2, 0, 0), turned about up to (0, 0, -2), then moved by (1, 2, 3) to
    // (1, 2, 1). MultiplyVector below leaves out the move and stops at (0, 0, -2).
    EXPECT_TRUE(Near(trs.MultiplyPoint({1, 0, 0}), Vector3(1, 2, 1)));
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4({1, 0, 0}), Vector3(1, 2, 1)));
    EXPECT_TRUE(Near(trs.MultiplyVector({1, 0, 0}), Vector3(0, 0, -2)));
    EXPECT_TRUE(NearMatrix(trs, Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::up)) *
                                    Matrix4x4::Scale({2, 2, 2})));
}

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnAccess) {
    const Matrix4x4 translation = Matrix4x4::Translate({4, 5, 6});
    EXPECT_EQ(translation(0, 3), 4.0f);
    // Row 0 of column 3 sits at index 3 * 4 + 0 = 12 in column-major storage.
    EXPECT_EQ(translation.m[12], 4.0f);
    EXPECT_EQ(translation.GetColumn(3), Vector4(4, 5, 6, 1));
    EXPECT_EQ(translation.GetRow(3), Vector4(0, 0, 0, 1));
    EXPECT_EQ(translation.transpose().GetColumn(3), Vector4(0, 0, 0, 1));
    EXPECT_THROW(translation(4, 0), std::out_of_range);
    EXPECT_THROW(translation.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4, ProductAppliesTheRightOperandFirst) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 0, 90), Vector3::one);
    const Matrix4x4 b = Matrix4x4::TRS({0, 3, 0}, Quaternion::Euler(30, 0, 0), {1, 2, 3});
    const Vector3 p(0.5f, -1, 2);
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    EXPECT_EQ((a * b) * Vector4(p, 1), a * (b * Vector4(p, 1)));
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    // The projections have a bottom row or scale unlike a plain TRS, so the inverse has to hold
    // for more than rotation, scale and offset. Both multiplication orders are checked below.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 3}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& matrix : matrices) {
        EXPECT_TRUE(NearMatrix(matrix.inverse() * matrix, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(NearMatrix(matrix * matrix.inverse(), Matrix4x4::identity, 1e-4f));
    }
}

TEST(Matrix4x4, InverseOfASingularMatrixIsZero) {
    // A zero scale on y makes the determinant 0, and the agreed result is the zero matrix rather
    // than an exception or infinities.
    EXPECT_TRUE(NearMatrix(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero));
}

TEST(Matrix4x4, PerspectiveMapsTheViewFrustumOntoTheClipCube) {
    const float fov = 60;
    const float aspect = 2;
    const Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, 0.5f, 100);
    // Half the height of the frustum at depth 1, tan(30°) or about 0.577. At depth 10 the top
    // right corner is therefore 10 times that in y, and twice as much again in x for the aspect of
    // 2.
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const Vector3 centre = projection.MultiplyPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 0, 1e-6f);
    EXPECT_NEAR(centre.y, 0, 1e-6f);
    // The view looks along +z, with the near plane landing on -1 and the far plane on +1. This
    // holds only if MultiplyPoint divides by w.
    EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, 0.5f}), Vector3(0, 0, -1), 1e-4f));
    EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, 100}), Vector3(0, 0, 1), 1e-4f));
    const Vector3 topRight = projection.MultiplyPoint({10 * halfHeight * aspect, 10 * halfHeight, 10});
    EXPECT_NEAR(topRight.x, 1, 1e-5f);
    EXPECT_NEAR(topRight.y, 1, 1e-5f);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube) {
    // The box is off centre in x, so its middle is (2, 0, 11), and a projection that scaled
    // without shifting would fail.
    const Matrix4x4 projection = Matrix4x4::Ortho(-4, 8, -3, 3, 1, 21);
    EXPECT_TRUE(Near(projection.MultiplyPoint({2, 0, 11}), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(projection.MultiplyPoint({-4, -3, 1}), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(projection.MultiplyPoint({8, 3, 21}), Vector3(1, 1, 1)));
}

TEST(Matrix4x4, DegenerateProjectionsAreRejected) {
    // Each call would make the projection divide by zero or lose its shape: a field of view of 0
    // or 180, no aspect, or a pair of planes that coincide.
    EXPECT_THROW(Matrix4x4::Perspective(0, 1, 0.1f, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(180, 1, 0.1f, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 0.1f, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 5, 5), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Ortho(0, 1, 0, 1, 2, 2), std::invalid_argument);
}

} // namespace
} // namespace Engine
