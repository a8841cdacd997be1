/*
 * Hides the object as soon as it is enabled and shows it again from a tween sequence, with one
 * flag separating the first activation from the second.
 */
#include "Core/UI/DelayedAppear.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::UI {

void DelayedAppear::OnEnable() {
    if (_isTweening) return;
    _isTweening = true;
    sceneObject().SetActive(false);
    // Linked, so that the step never runs for a destroyed component.
    Engine::Tweening::CreateSequence().AppendInterval(_delay).AppendCallback([this] { Appear(); }).SetLink(*this);
}

void DelayedAppear::Appear() {
    // The flag is still set here, so the OnEnable caused by this activation returns early instead
    // of hiding the object again.
    sceneObject().SetActive(true);
    _isTweening = false;
}

}  // namespace Core::UI

using Core::UI::DelayedAppear;

ENGINE_REGISTER_TYPE(DelayedAppear, "Core.UI.DelayedAppear")
    .Base<Engine::ScriptedComponent>()
    .Field("_delay", &DelayedAppear::_delay);
