#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class HingeJoint;
class Rigidbody;
}  // namespace Engine

// Tweens of physics components. Each ends quietly once its component is absent.
namespace Engine::Tweening {

// The body's world position, through MovePosition: each frame's value is
// reached in the next physics step, so a kinematic body sweeps there and
// triggers and joints see the motion.
Tween RigidbodyMoveTo(Rigidbody& body, const Vector3& position, float duration);
// The joint's connected anchor (in the connected body's space), drawing the
// two bodies towards the new relative position.
Tween ConnectedAnchorTo(HingeJoint& joint, const Vector3& connectedAnchor, float duration);

}  // namespace Engine::Tweening
