/*
 * Builds custom tweens from a getter and a setter, and passes sequence creation and kills on to
 * the current runtime's TweenManager. To stores the two functions in an Accessor beside pointers
 * to BeginCustom and WriteCustom, which know the value type and convert it to and from packed
 * floats.
 */
#include "Engine/Tweening/Tweening.h"

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Tweening/TweenFactory.h"
#include "Engine/Tweening/TweenManager.h"

namespace Engine::Tweening {

namespace {

template <class T>
void BeginCustom(detail::Accessor& accessor, detail::TweenValue& start) {
    // The type asked for here must be the one To stored, which holds because To instantiates both
    // helpers with its own T.
    start = detail::Pack(std::get<detail::CustomAccess<T>>(accessor.custom).get());
}

template <class T>
void WriteCustom(detail::Accessor& accessor, const detail::TweenValue& value) {
    std::get<detail::CustomAccess<T>>(accessor.custom).set(detail::Unpack<T>(value));
}

}  // namespace

template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
    if (!getter || !setter) throw std::invalid_argument("Tween: the getter and setter must not be empty");
    detail::Accessor accessor;
    accessor.custom = detail::CustomAccess<T>{std::move(getter), std::move(setter)};
    accessor.begin = &BeginCustom<T>;
    accessor.write = &WriteCustom<T>;
    return detail::MakeTween(std::move(accessor), detail::Pack(endValue), detail::Blend::Linear, duration);
}

// The template's body is in this source file, so each type that TweenableValue allows needs an
// instantiation here, or callers using it fail to link.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Sequence CreateSequence() {
    TweenManager& tweens = Current().GetSubsystem<TweenManager>();
    const std::uint32_t index = tweens.Create(detail::RecordKind::Sequence);
    // The serial ties the handle to this use of the pooled slot, not to a later tween in the same
    // one.
    return Sequence(detail::RecordId{index, tweens.record(index).serial});
}

int Kill(const void* id) {
    // With no runtime or no manager there is nothing to end, so the count is 0.
    if (!HasCurrent()) return 0;
    TweenManager* tweens = Current().FindSubsystem<TweenManager>();
    return tweens != nullptr ? tweens->Kill(id) : 0;
}

void KillAll() {
    if (!HasCurrent()) return;
    if (TweenManager* tweens = Current().FindSubsystem<TweenManager>()) tweens->KillAll();
}

}  // namespace Engine::Tweening
