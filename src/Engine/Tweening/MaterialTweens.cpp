/*
 * Builds colour tweens for a material out of a begin function that reads the start value and a
 * write function that applies each new one. The lambdas capture nothing and reach the material
 * through the Accessor, as its function pointers require.
 */
#include "Engine/Tweening/MaterialTweens.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Tweening/TweenFactory.h"

namespace Engine::Tweening {

using detail::Accessor;
using detail::Pack;
using detail::TweenValue;
using detail::Unpack;

Tween ColorTo(Material& material, const Color& color, float duration) {
    return detail::MakeTween(
        detail::TargetAccessor(
            material, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Material>().color()); },
            [](Accessor& a, const TweenValue& value) { a.As<Material>().SetColor(Unpack<Color>(value)); }),
        Pack(color), detail::Blend::Linear, duration);
}

Tween FadeTo(Material& material, float alpha, float duration) {
    return detail::MakeTween(
        detail::TargetAccessor(
            material, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Material>().color().a); },
            [](Accessor& a, const TweenValue& value) {
                Material& target = a.As<Material>();
                // The colour is read afresh on each write, so changes made to red, green or blue
                // during the fade are kept.
                Color color = target.color();
                color.a = Unpack<float>(value);
                target.SetColor(color);
            }),
        Pack(alpha), detail::Blend::Linear, duration);
}

}  // namespace Engine::Tweening
