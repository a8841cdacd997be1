/*
 * Builds, combines and takes apart rotations. Euler, LookRotation and the opposite-direction case
 * of FromToRotation lead back to AngleAxis or to a conversion from three axes, and RotateTowards
 * measures with Angle before handing over to SlerpUnclamped. Since q and -q are the same rotation,
 * the interpolations and Angle each deal with the sign themselves. Blended results are normalised
 * before they are returned, because rotating a vector expects length 1.
 */
#include "Engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

// A sum of unit quaternions is generally not of unit length, so the callers normalise it.
Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// The rotation whose matrix has the orthonormal columns xAxis, yAxis, zAxis.
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    // The names are row then column, so each axis fills one column.
    const float m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
    const float m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
    const float m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of w, x, y, z to stay accurate.
    if (trace > 0) {
        // For a rotation, trace + 1 equals 4w², which makes s equal to 1 / (4w). The identity has
        // trace 3, so s is 0.25 and w is 0.25 / 0.25 = 1.
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x, and the other components are divided by it; the next two branches do the
        // same with 4y and 4z.
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) {
        wrapped += 360.0;
    }
    const auto result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 becomes just under 360 in double but rounds to 360 as a
    // float, which would leave the range [0, 360).
    return result >= 360.0f ? 0.0f : result;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unitAxis = axis.normalized();
    if (unitAxis == Vector3::zero) {
        return identity;
    }
    // A quaternion holds half the angle because rotating a vector applies it twice, on both sides.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 zAxis = forward.normalized();
    if (zAxis == Vector3::zero) {
        return identity;
    }
    const Vector3 side = Vector3::Cross(up.normalized(), zAxis);
    // The length of side is the sine of the angle between up and forward, so a tiny value means
    // they are parallel and no sideways axis can be derived.
    if (side.magnitude() < 1e-5f) {
        return FromToRotation(Vector3::forward, zAxis);
    }
    const Vector3 xAxis = side.normalized();
    // zAxis and xAxis are perpendicular unit vectors, so their cross product is already a unit y
    // axis.
    return FromBasis(xAxis, Vector3::Cross(zAxis, xAxis), zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    const float cosine = Vector3::Dot(a, b);
    // Near opposite directions both the cross product and 1 + cosine approach zero, and the
    // formula at the end would lose its axis.
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // If `from` itself lies along right, that cross product vanishes, so up is used instead.
        if (axis.magnitude() < 1e-5f) {
            axis = Vector3::Cross(Vector3::up, a);
        }
        return AngleAxis(180.0f, axis);
    }
    // The quaternion halfway between identity and the full turn.
    const Vector3 c = Vector3::Cross(a, b);
    // For directions 90 degrees apart the vector part has length 1 and w is 1; normalised, both
    // are 0.707, the sine and cosine of 45 degrees.
    return Quaternion{c.x, c.y, c.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    // A negative dot means the stored signs lead the long way round; negating b keeps its rotation
    // and takes the shorter arc.
    if (cosine < 0) {
        end = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Nearly the same rotation: sin(theta) is too small to divide by.
        return Sum(Scaled(a, 1.0f - t), Scaled(end, t)).normalized();
    }
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1, with the angle growing evenly in
    // between.
    const float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    const float weightB = std::sin(t * theta) / sinTheta;
    return Sum(Scaled(a, weightA), Scaled(end, weightB)).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const Quaternion end = Dot(a, b) < 0 ? Scaled(b, -1.0f) : b;
    return Sum(Scaled(a, 1.0f - t), Scaled(end, t)).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const float lengthSqr = Dot(rotation, rotation);
    const Quaternion conjugate{-rotation.x, -rotation.y, -rotation.z, rotation.w};
    // Dividing by the squared length also inverts quaternions that are not of unit length: (0, 0,
    // 0, 2) gives (0, 0, 0, 0.5).
    return lengthSqr > 0 ? Scaled(conjugate, 1.0f / lengthSqr) : conjugate;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the difference rotation stays accurate for tiny angles, where acos of the dot does not.
    const Quaternion d = Inverse(a) * b;
    const float sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Taking |w| treats d and -d alike and keeps the half angle within 0..90 degrees, so the
    // result is at most 180.
    return 2.0f * std::atan2(sinHalf, std::abs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also avoids dividing by zero below.
    if (angle == 0) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3; the min stops the turn at `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz, in double to keep the extraction accurate.
    const double qx = x, qy = y, qz = z, qw = w;
    const double m00 = 1 - 2 * (qy * qy + qz * qz);
    const double m01 = 2 * (qx * qy - qz * qw);
    const double m02 = 2 * (qx * qz + qy * qw);
    const double m10 = 2 * (qx * qy + qz * qw);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double m12 = 2 * (qy * qz - qx * qw);
    const double m22 = 1 - 2 * (qx * qx + qy * qy);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;

    // Row 1 of R is (cos x sin z, cos x cos z, -sin x).
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    // cosX is never negative, so pitch stays within -90..90; -30 is then reported as 330.
    const double pitch = std::atan2(-m12, cosX);
    double yaw;
    double roll;
    if (cosX > 1e-3) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all into y.
        yaw = std::atan2(pitch > 0 ? m01 : -m01, m00);
        // At pitch 90 the matrix depends only on yaw - roll, so Euler(90, 50, 20) reads back as
        // (90, 30, 0).
        roll = 0;
    }
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length <= 1e-5f) {
        return identity;
    }
    return Scaled(*this, 1.0f / length);
}

} // namespace Engine
