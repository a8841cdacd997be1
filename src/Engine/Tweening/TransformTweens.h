#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class Transform;
}

// Tweens of a transform. Each ends quietly once the transform is absent.
namespace Engine::Tweening {

// World position.
Tween MoveTo(Transform& transform, const Vector3& position, float duration);
// Position relative to the parent.
Tween LocalMoveTo(Transform& transform, const Vector3& localPosition, float duration);
// The local x coordinate only; y and z stay free for others to change.
Tween LocalMoveX(Transform& transform, float x, float duration);
// Local scale.
Tween ScaleTo(Transform& transform, const Vector3& scale, float duration);
// Uniform local scale: all three axes to `scale`.
Tween ScaleTo(Transform& transform, float scale, float duration);
// The x axis of the local scale only.
Tween ScaleX(Transform& transform, float x, float duration);
// Local rotation, along the shorter arc.
Tween LocalRotateTo(Transform& transform, const Quaternion& localRotation, float duration);
// A turn of `degrees` about `axis` (in the transform's own space) after the
// local rotation it has when the tween starts. Any angle, beyond 360 too: with
// -360 and endless restarting loops it spins without end.
Tween LocalRotateBy(Transform& transform, const Vector3& axis, float degrees, float duration);

}  // namespace Engine::Tweening
