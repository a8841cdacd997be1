/*
 * Registers the four timing values with the engine's reflection, each under the same name as its
 * member.
 */
#include "UI/Animations/Tweeners/TweenData.h"

#include "Engine/Reflection/TypeBuilder.h"

using Kestrow::UI::Animations::Tweeners::TweenData;

ENGINE_REGISTER_TYPE(TweenData, "Kestrow.UI.Animations.Tweeners.TweenData")
    .Field("Delay", &TweenData::Delay)
    .Field("Duration", &TweenData::Duration)
    .Field("Ease", &TweenData::Ease)
    .Field("Overshoot", &TweenData::Overshoot);
