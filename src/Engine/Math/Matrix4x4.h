#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

// A 4x4 matrix acting on column vectors (M * v), stored column-major: m[col * 4 + row].
// A default-constructed matrix is the identity.
//
// Projections map the left-handed camera space (x right, y up, looking along +z) to clip space
// with x, y and z in [-1, 1] after the perspective divide: z = -1 on the near plane, +1 on the far plane.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix4x4 identity, zero;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
            column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    // Element at row, column (each 0..3; other indices throw std::out_of_range).
    constexpr float& operator()(int row, int column) {
        CheckIndex(row);
        CheckIndex(column);
        return m[column * 4 + row];
    }
    constexpr float operator()(int row, int column) const {
        CheckIndex(row);
        CheckIndex(column);
        return m[column * 4 + row];
    }
    constexpr Vector4 GetColumn(int index) const {
        CheckIndex(index);
        return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
    }
    constexpr Vector4 GetRow(int index) const {
        CheckIndex(index);
        return {m[index], m[4 + index], m[8 + index], m[12 + index]};
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Perspective projection; fieldOfView is the vertical angle in degrees, aspect is width / height.
    // Throws std::invalid_argument for a field of view outside (0, 180), a non-positive aspect or near == far.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    // Orthographic projection of the box [left, right] x [bottom, top] x [zNear, zFar].
    // Throws std::invalid_argument when the box is flat along any axis.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The inverse, or the zero matrix when this matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Transforms a point including the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Transforms a point by an affine matrix (the bottom row is ignored).
    // Inline, as the drawing of meshes calls it for every vertex.
    Vector3 MultiplyPoint3x4(const Vector3& point) const {
        return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
                m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
                m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
    }
    // Transforms a direction: no translation.
    Vector3 MultiplyVector(const Vector3& vector) const {
        return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z,
                m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
                m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
    }

private:
    static constexpr void CheckIndex(int index) {
        if (index < 0 || index > 3) {
            ThrowIndexOutOfRange(index);
        }
    }
    [[noreturn]] static void ThrowIndexOutOfRange(int index);
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4::zero, Vector4::zero, Vector4::zero, Vector4::zero};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, const Vector4& vector);

} // namespace Engine
