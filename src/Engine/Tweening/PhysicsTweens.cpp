/*
 * Builds physics tweens from pairs of captureless functions, one reading the start value and one
 * applying each blended value. The component is reached through the Accessor's target at each
 * call, not through the reference passed in.
 */
#include "Engine/Tweening/PhysicsTweens.h"

#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tweening/TweenFactory.h"

namespace Engine::Tweening {

using detail::Accessor;
using detail::Pack;
using detail::TweenValue;
using detail::Unpack;

Tween RigidbodyMoveTo(Rigidbody& body, const Vector3& position, float duration) {
    // The start is the body's position when the tween begins, so movement during a delay is taken
    // into account.
    return detail::MakeTween(
        detail::TargetAccessor(
            body, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Rigidbody>().position()); },
            [](Accessor& a, const TweenValue& value) { a.As<Rigidbody>().MovePosition(Unpack<Vector3>(value)); }),
        Pack(position), detail::Blend::Linear, duration);
}

Tween ConnectedAnchorTo(HingeJoint& joint, const Vector3& connectedAnchor, float duration) {
    // Only the anchor is written; the joint's other settings are left alone.
    return detail::MakeTween(
        detail::TargetAccessor(
            joint, [](Accessor& a, TweenValue& start) { start = Pack(a.As<HingeJoint>().connectedAnchor()); },
            [](Accessor& a, const TweenValue& value) {
                a.As<HingeJoint>().SetConnectedAnchor(Unpack<Vector3>(value));
            }),
        Pack(connectedAnchor), detail::Blend::Linear, duration);
}

}  // namespace Engine::Tweening
