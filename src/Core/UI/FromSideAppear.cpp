/*
 * Moves a UI element from a start to an end position with a tween, either on a call to Appear or
 * by itself on enabling when _runWhenEnabled is set.
 */
#include "Core/UI/FromSideAppear.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/Tweening/UITweens.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI {

void FromSideAppear::OnEnable() {
    if (_runWhenEnabled) Appear();
}

void FromSideAppear::Appear() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    // Only a RectTransform has an anchored position, so a plain transform ends the call here.
    if (rect == nullptr) return;
    // The jump comes before the delay, so the element waits at its start position. The z of both
    // positions is ignored.
    rect->SetAnchoredPosition({_fromLocalPosition.x, _fromLocalPosition.y});
    Engine::Tweening::CreateSequence()
        .AppendInterval(_delay)
        .Append(Engine::Tweening::AnchoredPositionTo(*rect, {_toLocalPosition.x, _toLocalPosition.y}, _duration));
}

}  // namespace Core::UI

using Core::UI::FromSideAppear;

ENGINE_REGISTER_TYPE(FromSideAppear, "Core.UI.FromSideAppear")
    .Base<Engine::ScriptedComponent>()
    .Field("_runWhenEnabled", &FromSideAppear::_runWhenEnabled)
    .Field("_fromLocalPosition", &FromSideAppear::_fromLocalPosition)
    .Field("_toLocalPosition", &FromSideAppear::_toLocalPosition)
    .Field("_duration", &FromSideAppear::_duration)
    .Field("_delay", &FromSideAppear::_delay)
    .Method("Appear", &FromSideAppear::Appear);
