/*
 * Scales an object up from zero or down to zero with a delayed tween sequence. Both directions
 * share the delay, duration and easing, while the overshoot applies only to growing.
 */
#include "Core/UI/Animations/ScaleAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::UI::Animations {

void ScaleAnimation::OnEnable() {
    if (_scaleUpWhenEnabled) ScaleUp();
}

void ScaleAnimation::ScaleUp() {
    // Set before the delay starts, so the object stays invisible while it waits instead of showing
    // at its old size.
    transform().SetLocalScale(Engine::Vector3::zero);
    Engine::Tweening::CreateSequence()
        .AppendInterval(_delay)
        .Append(Engine::Tweening::ScaleTo(transform(), 1.0f, _duration).SetEase(_ease).SetOvershoot(_overshoot));
}

// Unlike ScaleUp, this does not set a starting scale, so it shrinks from the current size.
void ScaleAnimation::ScaleDown(std::function<void()> onFinish) {
    Engine::Tweening::Sequence sequence =
        Engine::Tweening::CreateSequence()
            .AppendInterval(_delay)
            .Append(Engine::Tweening::ScaleTo(transform(), 0.0f, _duration).SetEase(_ease));
    // An empty function is never appended, since calling one would throw; a given one runs after
    // the shrink, being last in the sequence.
    if (onFinish) sequence.AppendCallback(std::move(onFinish));
}

}  // namespace Core::UI::Animations

using Core::UI::Animations::ScaleAnimation;

ENGINE_REGISTER_TYPE(ScaleAnimation, "Core.UI.Animations.ScaleAnimation")
    .Base<Engine::ScriptedComponent>()
    .Field("_scaleUpWhenEnabled", &ScaleAnimation::_scaleUpWhenEnabled)
    .Field("_duration", &ScaleAnimation::_duration)
    .Field("_delay", &ScaleAnimation::_delay)
    .Field("_overshoot", &ScaleAnimation::_overshoot)
    .Field("_ease", &ScaleAnimation::_ease)
    .Method("ScaleUp", &ScaleAnimation::ScaleUp);
