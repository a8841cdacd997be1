#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// Looks along its transform's forward (+z) with its up as the screen's up
// (plus the shake a camera rig adds) and
// projects the scene onto the screen (Screen::width() x Screen::height()).
// Screen points are in pixels with the origin at the bottom left; their z is
// the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
public:
    // The first enabled camera, in enabling order, whose object is tagged
    // "MainCamera"; nullptr when there is none.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // The vertical field of view of a perspective camera, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Half the visible height of an orthographic camera, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // The background's colour at the bottom of the screen: the background
    // fades from backgroundColor at the top to it. Transparent (the default)
    // keeps the background flat.
    const Color& backgroundBottomColor() const { return backgroundBottomColor_; }
    void SetBackgroundBottomColor(const Color& color) { backgroundBottomColor_ = color; }

    // An extra offset and turn of the view on top of the transform (a camera
    // rig's shake); projections and drawing use the shaken view.
    void SetViewShake(const Vector3& offset, const Quaternion& turn);
    Vector3 viewPosition() const;
    Quaternion viewRotation() const;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // A world point in the camera's own space: x right, y up, z ahead.
    Vector3 WorldToCameraPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at screen point (x, y) and distance z in front.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the near plane through a screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(screen.ToVector3()); }
    // Screen pixels per world unit at a distance in front of the camera.
    float PixelsPerUnitAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(Camera)

    // Half the visible height at distance 1 (perspective) or in total
    // (orthographic), guarded against degenerate settings.
    float HalfHeightAt(float distance) const;

    bool orthographic_ = false;
    float fieldOfView_ = 60;
    float orthographicSize_ = 5;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    Color backgroundBottomColor_ = Color::clear;
    Vector3 shakeOffset_;
    Quaternion shakeTurn_;
};

}  // namespace Engine
