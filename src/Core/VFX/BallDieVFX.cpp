/*
 * Activates an effect object when the ball's death event arrives. Construct must provide the ball
 * before OnEnable, which subscribes without a check.
 */
#include "Core/VFX/BallDieVFX.h"

#include "Core/BallHandling/Ball.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::VFX {

void BallDieVFX::Construct(BallHandling::Ball* ball) { _ball = ball; }

void BallDieVFX::OnEnable() { _ball->Died.Subscribe(this, &BallDieVFX::OnDied); }

void BallDieVFX::OnDisable() {
    if (_ball) _ball->Died.Unsubscribe(this, &BallDieVFX::OnDied);
}

void BallDieVFX::OnDied() {
    // Nothing here switches the object off again, so a second death without an outside reset
    // changes nothing.
    if (_vfxObject) _vfxObject->SetActive(true);
}

}  // namespace Core::VFX

using Core::VFX::BallDieVFX;

ENGINE_REGISTER_TYPE(BallDieVFX, "Core.VFX.BallDieVFX")
    .Base<Engine::ScriptedComponent>()
    .Field("_vfxObject", &BallDieVFX::_vfxObject)
    .Method("Construct", &BallDieVFX::Construct);
