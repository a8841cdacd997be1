/*
 * Plays a short squash on the model each time the reflector reports a bounce. The reflector must
 * be injected before OnEnable, which subscribes to it; OnDisable ends the subscription.
 */
#include "Core/Obstacles/TrampolineBump.h"

#include "Core/Rubber/BallReflector.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::Obstacles {

void TrampolineBump::Construct(Rubber::BallReflector* ballReflector) { _ballReflector = ballReflector; }

void TrampolineBump::OnEnable() { _ballReflector->Bumped.Subscribe(this, &TrampolineBump::OnBumped); }

void TrampolineBump::OnDisable() {
    // The reflector may be destroyed before this component, hence the check.
    if (_ballReflector) _ballReflector->Bumped.Unsubscribe(this, &TrampolineBump::OnBumped);
}

// Both targets are fixed scales, not factors: by default the model goes from 3.0 to 2.8 and back
// in 0.1 + 0.1 = 0.2 seconds.
void TrampolineBump::OnBumped() {
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::ScaleTo(*_modelTransform, _reducedScale, _scaleDuration))
        .Append(Engine::Tweening::ScaleTo(*_modelTransform, _initialScale, _scaleDuration));
}

}  // namespace Core::Obstacles

using Core::Obstacles::TrampolineBump;

ENGINE_REGISTER_TYPE(TrampolineBump, "Core.Obstacles.TrampolineBump")
    .Base<Engine::ScriptedComponent>()
    .Field("_modelTransform", &TrampolineBump::_modelTransform)
    .Field("_scaleDuration", &TrampolineBump::_scaleDuration)
    .Field("_initialScale", &TrampolineBump::_initialScale)
    .Field("_reducedScale", &TrampolineBump::_reducedScale)
    .Method("Construct", &TrampolineBump::Construct);
