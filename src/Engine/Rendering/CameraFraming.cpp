/*
 * Places a camera so that a world rectangle fits a region of the screen. Frame() does the work: it
 * turns the region from TargetRegion() into world units per pixel, derives the visible height from
 * that, then sets the orthographic size or the distance and moves the transform. Setters and
 * validation call it directly, while Update() calls it only when the screen differs from the one
 * last recorded.
 */
#include "Engine/Rendering/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Platform/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Screen.h"

namespace Engine {

void CameraFraming::SetArea(const Vector3& center, const Vector2& size) {
    center_ = center;
    size_ = size;
    Frame();
}

void CameraFraming::SetMargins(float top, float bottom, float side) {
    topMargin_ = top;
    bottomMargin_ = bottom;
    sideMargin_ = side;
    Frame();
}

Rect CameraFraming::TargetRegion() const {
    const Rect safe = Screen::safeArea();
    // Screen y grows upwards, so the bottom margin raises yMin. Margins that add up to 1 or more
    // leave no region, and Frame() then moves nothing.
    return Rect::MinMaxRect(safe.xMin() + sideMargin_ * safe.width, safe.yMin() + bottomMargin_ * safe.height,
                            safe.xMax() - sideMargin_ * safe.width, safe.yMax() - topMargin_ * safe.height);
}

void CameraFraming::Frame() {
    // Recorded before the early returns, so that Update() does not repeat a failed attempt, and
    // its warning, every frame.
    framedWidth_ = Screen::width();
    framedHeight_ = Screen::height();
    framedSafeArea_ = Screen::safeArea();
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        Log::Warning("Engine.CameraFraming: no camera on its object", this);
        return;
    }
    const Rect region = TargetRegion();
    if (region.width <= 0 || region.height <= 0 || size_.x <= 0 || size_.y <= 0 || framedHeight_ <= 0) return;

    // World units per pixel in the rectangle's plane, so that both sides fit.
    const float unitsPerPixel = std::max(size_.x / region.width, size_.y / region.height);
    // For a size of 14 x 16 in a full 1000 x 2000 region, the width decides: 0.014 units per
    // pixel, so half the height is 14.
    const float halfHeight = unitsPerPixel * static_cast<float>(framedHeight_) / 2;
    // How far the region's centre lies from the screen's, in world units.
    const float shiftRight = unitsPerPixel * (region.center().x - static_cast<float>(framedWidth_) / 2);
    const float shiftUp = unitsPerPixel * (region.center().y - static_cast<float>(framedHeight_) / 2);

    Transform& view = transform();
    // An orthographic camera keeps this distance and only slides sideways; a perspective one
    // replaces it below.
    float distance = Vector3::Dot(center_ - view.position(), view.forward());
    if (camera->orthographic()) {
        camera->SetOrthographicSize(halfHeight);
    } else {
        // The same clamp as in Camera::HalfHeightAt(), which this inverts: a half height of 14 at
        // 60 degrees needs a distance of about 24.2.
        const float fov = std::clamp(camera->fieldOfView(), 0.01f, 179.0f);
        distance = halfHeight / std::tan(fov * Mathf::Deg2Rad / 2);
    }
    // Moving the camera left and down makes the centre appear right and up, hence the subtracted
    // shifts.
    view.SetPosition(center_ - view.forward() * distance - view.right() * shiftRight - view.up() * shiftUp);
}

void CameraFraming::Awake() { Frame(); }

void CameraFraming::Update() {
    const Rect safe = Screen::safeArea();
    if (Screen::width() != framedWidth_ || Screen::height() != framedHeight_ || safe.x != framedSafeArea_.x ||
        safe.y != framedSafeArea_.y || safe.width != framedSafeArea_.width || safe.height != framedSafeArea_.height) {
        Frame();
    }
}

void CameraFraming::OnValidate() { Frame(); }

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::CameraFraming, "Engine.CameraFraming")
    .Base<Engine::Behaviour>()
    .Field("center", &Engine::CameraFraming::center_)
    .Field("size", &Engine::CameraFraming::size_)
    .Field("topMargin", &Engine::CameraFraming::topMargin_)
    .Field("bottomMargin", &Engine::CameraFraming::bottomMargin_)
    .Field("sideMargin", &Engine::CameraFraming::sideMargin_);
