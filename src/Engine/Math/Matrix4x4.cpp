/*
 * Builds transform and projection matrices, and multiplies, transposes and inverts them. The
 * translation, rotation and scale builders all go through TRS, which fills whole columns, while
 * the projections check their arguments and then set single elements by (row, column). The
 * products and the inverse index the flat array directly, so they depend on the column-major
 * layout. No function here changes its operands; each result is a new matrix or vector.
 */
#include "Engine/Math/Matrix4x4.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

template <typename... Parts>
[[noreturn]] void ThrowInvalid(const Parts&... parts) {
    // The fold streams the parts in order, so a message can mix text and numbers without
    // converting each one.
    std::ostringstream message;
    (message << ... << parts);
    throw std::invalid_argument(message.str());
}

} // namespace

// Reached from CheckIndex only for a bad index. It is not constexpr, so a bad index in a constant
// expression fails to compile.
void Matrix4x4::ThrowIndexOutOfRange(int index) {
    throw std::out_of_range("Matrix4x4 index " + std::to_string(index) + " is outside 0..3");
}

Matrix4x4 Matrix4x4::TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale) {
    // A matrix column is the image of a unit axis. Scaling x by 2 and then turning it equals
    // turning it and then doubling the result, so each column is a rotated axis times its own
    // scale factor.
    const Vector3 xAxis = rotation * Vector3::right * scale.x;
    const Vector3 yAxis = rotation * Vector3::up * scale.y;
    const Vector3 zAxis = rotation * Vector3::forward * scale.z;
    // The w of 0 keeps the axes free of translation, and the w of 1 makes the bottom row 0, 0, 0,
    // 1, which MultiplyPoint3x4 takes for granted.
    return {Vector4(xAxis, 0), Vector4(yAxis, 0), Vector4(zAxis, 0), Vector4(translation, 1)};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& translation) {
    return TRS(translation, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(fieldOfView > 0 && fieldOfView < 180)) {
        ThrowInvalid("Perspective projection: field of view ", fieldOfView, " is not between 0 and 180 degrees");
    }
    if (!(aspect > 0)) {
        ThrowInvalid("Perspective projection: aspect ", aspect, " is not positive");
    }
    if (zNear == zFar) {
        ThrowInvalid("Perspective projection: near and far planes are both at ", zNear);
    }
    // Half the angle is measured from the view axis to the top edge. At 90 degrees tan(45) is 1,
    // so focal is 1 and a point with y == z lands on y = 1 after the divide.
    const float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 result = zero;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    // These two terms place the planes at -1 and +1 after the divide. With near 1 and far 3 they
    // are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies camera z into w, so the later divide by w makes distant things smaller.
    result(3, 2) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        ThrowInvalid("Orthographic projection: the box [", left, ", ", right, "] x [", bottom, ", ", top, "] x [",
                     zNear, ", ", zFar, "] has no volume");
    }
    // Starts from the identity, whose bottom row keeps w at 1, so the divide changes nothing for
    // this projection.
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = 2.0f / (zFar - zNear);
    // Moves the centre of the box to 0 after scaling. For left 2 and right 6 the scale is 0.5 and
    // the offset -2, so 2 maps to -1 and 6 to 1.
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double. Since inverse(transpose(A)) == transpose(inverse(A)), the formulas
    // hold whether the sixteen values are read by row or by column.
    double a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = m[i];
    }
    double inv[16];
    // The inv entries are signed 3x3 determinants, already in transposed position; they become the
    // inverse only after the division by the determinant below.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    // Reuses four finished cofactors, so it must come after the inv block.
    const double determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero counts as singular. A nearly singular matrix passes and yields very large
    // entries.
    if (determinant == 0) {
        return zero;
    }
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        result.m[i] = static_cast<float>(inv[i] / determinant);
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.m[row * 4 + column] = m[column * 4 + row];
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // The point gets w = 1 so that translation applies. Under a Perspective matrix the resulting w
    // is the camera-space z, and dividing by it gives the clip-space position.
    const Vector4 projected = *this * Vector4(point, 1);
    return projected.ToVector3() / projected.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = Matrix4x4::zero;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                // k walks along a row of a, four floats apart, and down a column of b, one float
                // apart. Swapping the strides would compute b * a instead.
                sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            }
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& matrix, const Vector4& vector) {
    const float* m = matrix.m;
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z + m[12] * vector.w,
            m[1] * vector.x + m[5] * vector.y + m[9] * vector.z + m[13] * vector.w,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z + m[14] * vector.w,
            m[3] * vector.x + m[7] * vector.y + m[11] * vector.z + m[15] * vector.w};
}

} // namespace Engine
