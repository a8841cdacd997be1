/*
 * Builds tweens that each drive one property of a Transform. A factory hands Make two lambdas and
 * a packed end value: playback calls the first once, when the tween starts, to read the start
 * value, and the second for each value it writes. A delayed tween therefore sets out from where
 * the transform is when the delay is over, not from where it was when the tween was made.
 */
#include "Engine/Tweening/TransformTweens.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TweenFactory.h"

namespace Engine::Tweening {

namespace {

using detail::Accessor;
using detail::Pack;
using detail::TweenValue;
using detail::Unpack;

// The lambdas capture nothing, so whatever they need beyond the target travels in the accessor;
// `parameter` is the way to put it there. `blend` picks how start and end are mixed.
Tween Make(Transform& transform, Accessor::Begin begin, Accessor::Write write, const TweenValue& end,
           float duration, detail::Blend blend = detail::Blend::Linear, const TweenValue& parameter = {}) {
    return detail::MakeTween(detail::TargetAccessor(transform, begin, write, parameter), end, blend, duration);
}

}  // namespace

Tween MoveTo(Transform& transform, const Vector3& position, float duration) {
    return Make(
        transform, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Transform>().position()); },
        [](Accessor& a, const TweenValue& value) { a.As<Transform>().SetPosition(Unpack<Vector3>(value)); },
        Pack(position), duration);
}

Tween LocalMoveTo(Transform& transform, const Vector3& localPosition, float duration) {
    return Make(
        transform, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Transform>().localPosition()); },
        [](Accessor& a, const TweenValue& value) { a.As<Transform>().SetLocalPosition(Unpack<Vector3>(value)); },
        Pack(localPosition), duration);
}

Tween LocalMoveX(Transform& transform, float x, float duration) {
    return Make(
        transform, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Transform>().localPosition().x); },
        [](Accessor& a, const TweenValue& value) {
            // Read again for every write: a position remembered from the start would undo what
            // other code did to y and z since.
            Transform& target = a.As<Transform>();
            Vector3 position = target.localPosition();
            position.x = Unpack<float>(value);
            target.SetLocalPosition(position);
        },
        Pack(x), duration);
}

Tween ScaleTo(Transform& transform, const Vector3& scale, float duration) {
    return Make(
        transform, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Transform>().localScale()); },
        [](Accessor& a, const TweenValue& value) { a.As<Transform>().SetLocalScale(Unpack<Vector3>(value)); },
        Pack(scale), duration);
}

// Each axis runs from its own start, so proportions change on the way: from (1, 2, 1) to 3, the
// eased halfway point is (2, 2.5, 2).
Tween ScaleTo(Transform& transform, float scale, float duration) {
    return ScaleTo(transform, Vector3(scale, scale, scale), duration);
}

Tween ScaleX(Transform& transform, float x, float duration) {
    return Make(
        transform, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Transform>().localScale().x); },
        [](Accessor& a, const TweenValue& value) {
            // Fetched afresh, as in LocalMoveX, so that only x is overwritten.
            Transform& target = a.As<Transform>();
            Vector3 scale = target.localScale();
            scale.x = Unpack<float>(value);
            target.SetLocalScale(scale);
        },
        Pack(x), duration);
}

// The end is normalized so that a quaternion of another length does not reach the rotation blend.
Tween LocalRotateTo(Transform& transform, const Quaternion& localRotation, float duration) {
    return Make(
        transform, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Transform>().localRotation()); },
        [](Accessor& a, const TweenValue& value) { a.As<Transform>().SetLocalRotation(Unpack<Quaternion>(value)); },
        Pack(localRotation.normalized()), duration, detail::Blend::Rotation);
}

// Blends a plain angle rather than two rotations, because a rotation blend takes the shorter arc
// and would lose whole turns: with 720 degrees, the eased halfway point is 360, one full turn.
Tween LocalRotateBy(Transform& transform, const Vector3& axis, float degrees, float duration) {
    // The tweened value is the angle turned so far; the start rotation is kept
    // aside, so restarting loops come back to it exactly.
    return Make(
        transform,
        [](Accessor& a, TweenValue& start) {
            a.origin = Pack(a.As<Transform>().localRotation());
            start = Pack(0.0f);
        },
        [](Accessor& a, const TweenValue& value) {
            // Each write starts from the stored origin, not from the current rotation, so rounding
            // errors do not add up over frames.
            const Vector3 turnAxis = Unpack<Vector3>(a.parameter);
            a.As<Transform>().SetLocalRotation(Unpack<Quaternion>(a.origin) *
                                               Quaternion::AngleAxis(Unpack<float>(value), turnAxis));
        },
        Pack(degrees), duration, detail::Blend::Linear, Pack(axis));
}

}  // namespace Engine::Tweening
