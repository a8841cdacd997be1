/*
 * Maps points between world space, camera space and screen pixels, and builds the view and
 * projection matrices. The conversions start from viewPosition() and viewRotation(), which add the
 * shake to the transform, so picking follows a shaken view. Their scale comes from HalfHeightAt(),
 * half the visible height at a depth, with aspect() giving the matching half width. Enabling a
 * camera adds it to the RenderWorld subsystem, disabling removes it, and main() searches that
 * list.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Screen.h"

namespace Engine {
namespace {

constexpr float kMinimumDistance = 1e-6f;

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Current().GetSubsystem<RenderWorld>().cameras()) {
        if (camera->sceneObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { Current().GetSubsystem<RenderWorld>().Add(*this); }
void Camera::OnDisable() { Current().GetSubsystem<RenderWorld>().Remove(*this); }

void Camera::SetViewShake(const Vector3& offset, const Quaternion& turn) {
    shakeOffset_ = offset;
    shakeTurn_ = turn;
}

// The offset is turned by the transform's rotation alone, not by shakeTurn_, so it runs along the
// unshaken camera's axes.
Vector3 Camera::viewPosition() const { return transform().position() + transform().rotation() * shakeOffset_; }
Quaternion Camera::viewRotation() const { return transform().rotation() * shakeTurn_; }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::HalfHeightAt(float distance) const {
    if (orthographic_) return std::max(orthographicSize_, kMinimumDistance);
    // The clamp keeps the tangent finite and above zero, as callers divide by the result. At 60
    // degrees and distance 10 this gives tan(30) * 10, about 5.77.
    const float fov = std::clamp(fieldOfView_, 0.01f, 179.0f);
    return std::tan(fov * Mathf::Deg2Rad / 2) * distance;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The scale is fixed at one, so a scaled object does not stretch the view.
    return Matrix4x4::TRS(viewPosition(), viewRotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane_, kMinimumDistance);
    // Keeps the depth range from being empty: near 0.3 with far 0.1 gives a far plane at 0.6.
    const float farPlane = std::max(farClipPlane_, nearPlane * 2);
    if (orthographic_) {
        const float halfHeight = HalfHeightAt(1);
        const float halfWidth = halfHeight * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(std::clamp(fieldOfView_, 0.01f, 179.0f), aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToCameraPoint(const Vector3& world) const {
    return Quaternion::Inverse(viewRotation()) * (world - viewPosition());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 local = WorldToCameraPoint(world);
    float depth = local.z;
    // A point level with the camera would divide by zero below. Points further behind keep their
    // negative depth, which mirrors x and y, so callers must check the sign of the returned z.
    if (!orthographic_ && std::abs(depth) < kMinimumDistance) depth = kMinimumDistance;
    const float halfHeight = orthographic_ ? HalfHeightAt(1) : HalfHeightAt(depth);
    const float halfWidth = halfHeight * aspect();
    const auto width = static_cast<float>(pixelWidth());
    const auto height = static_cast<float>(pixelHeight());
    return {(local.x / halfWidth + 1) * 0.5f * width, (local.y / halfHeight + 1) * 0.5f * height, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const auto width = static_cast<float>(pixelWidth());
    const auto height = static_cast<float>(pixelHeight());
    const float halfHeight = orthographic_ ? HalfHeightAt(1) : HalfHeightAt(screen.z);
    const float halfWidth = halfHeight * aspect();
    // The inverse of WorldToScreenPoint: pixel 0 maps to -1, the full width to +1, and both scale
    // with the half extents at depth z.
    const Vector3 local{(screen.x / width * 2 - 1) * halfWidth, (screen.y / height * 2 - 1) * halfHeight, screen.z};
    return viewPosition() + viewRotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const float nearPlane = std::max(nearClipPlane_, kMinimumDistance);
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearPlane});
    if (orthographic_) return Ray{origin, viewRotation() * Vector3::forward};
    // Perspective rays fan out from the view position, while orthographic ones above share one
    // direction.
    return Ray{origin, (origin - viewPosition()).normalized()};
}

float Camera::PixelsPerUnitAt(float distance) const {
    // Distances at or behind the camera count as the minimum. A 1080 pixel high screen at
    // orthographic size 5 gives 1080 / 10 = 108.
    const float halfHeight = orthographic_ ? HalfHeightAt(1) : HalfHeightAt(std::max(distance, kMinimumDistance));
    return static_cast<float>(pixelHeight()) / (2 * halfHeight);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::Camera, "Engine.Camera")
    .Base<Engine::Behaviour>()
    .Field("orthographic", &Engine::Camera::orthographic_)
    .Field("fieldOfView", &Engine::Camera::fieldOfView_)
    .Field("orthographicSize", &Engine::Camera::orthographicSize_)
    .Field("nearClipPlane", &Engine::Camera::nearClipPlane_)
    .Field("farClipPlane", &Engine::Camera::farClipPlane_)
    .Field("backgroundColor", &Engine::Camera::backgroundColor_)
    .Field("backgroundBottomColor", &Engine::Camera::backgroundBottomColor_);
