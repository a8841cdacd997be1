/*
 * Makes tweens that drive a RectTransform's anchored position or a Graphic's colour or alpha. Each
 * function gives Make two lambdas: one packs the target's present value as the start, the other
 * unpacks a blended value and hands it to the target's setter.
 */
#include "Engine/Tweening/UITweens.h"

#include "Engine/Tweening/TweenFactory.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Tweening {

namespace {

using detail::Accessor;
using detail::Pack;
using detail::TweenValue;
using detail::Unpack;

// The lambdas passed in capture nothing; they reach their target through the Accessor argument, so
// the type in As must match the target given here.
Tween Make(EngineObject& target, Accessor::Begin begin, Accessor::Write write, const TweenValue& end, float duration) {
    return detail::MakeTween(detail::TargetAccessor(target, begin, write), end, detail::Blend::Linear, duration);
}

}  // namespace

Tween AnchoredPositionTo(RectTransform& rect, const Vector2& anchoredPosition, float duration) {
    return Make(
        rect, [](Accessor& a, TweenValue& start) { start = Pack(a.As<RectTransform>().anchoredPosition()); },
        [](Accessor& a, const TweenValue& value) {
            a.As<RectTransform>().SetAnchoredPosition(Unpack<Vector2>(value));
        },
        Pack(anchoredPosition), duration);
}

Tween ColorTo(Graphic& graphic, const Color& color, float duration) {
    return Make(
        graphic, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Graphic>().color()); },
        [](Accessor& a, const TweenValue& value) { a.As<Graphic>().SetColor(Unpack<Color>(value)); }, Pack(color),
        duration);
}

// Start, end and written value all use the one-float form of Pack and Unpack; the three must
// change together.
Tween FadeTo(Graphic& graphic, float alpha, float duration) {
    return Make(
        graphic, [](Accessor& a, TweenValue& start) { start = Pack(a.As<Graphic>().color().a); },
        [](Accessor& a, const TweenValue& value) { a.As<Graphic>().SetAlpha(Unpack<float>(value)); }, Pack(alpha),
        duration);
}

}  // namespace Engine::Tweening
