/*
 * Drives a camera's noise gain from a countdown: Activate refills the remaining time and enables
 * the component, then each Update subtracts the frame's time, writes the new gain and disables the
 * component at zero. Construct supplies the noise and has to come before Activate; without noise
 * the countdown still runs but no gain is written.
 */
#include "Effects/CameraShake.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Entities/ArgumentErrors.h"

namespace Kestrow::Effects {

void CameraShake::Construct(Engine::VirtualCamera* virtualCamera) {
    if (Engine::IsAbsent(virtualCamera)) Kestrow::Entities::ThrowArgumentNull("virtualCamera");
    _noise = virtualCamera->GetNoise();
}

void CameraShake::Activate() {
    SetEnabled(true);
    _remainingTime = _duration;
    UpdateAmplitude();
}

void CameraShake::OnEnable() {
    if (!_noise) Engine::Log::Error(Engine::TextForm(*this) + " has no camera noise to shake.", this);
}

void CameraShake::Update() {
    _remainingTime -= Engine::Time::deltaTime();
    // Written before the component disables itself, so the last frame lands on the curve's end: a
    // remaining time of -0.01 clamps to t = 1.
    UpdateAmplitude();
    if (_remainingTime <= 0) SetEnabled(false);
}

void CameraShake::UpdateAmplitude() {
    if (!_noise) return;
    // A shake without duration is over at once.
    const float t = _duration > 0 ? Engine::Mathf::Clamp01(1 - _remainingTime / _duration) : 1.0f;
    _noise->SetAmplitudeGain(_amplitudeOverTime.Evaluate(t) * _amplitudeGain);
}

}  // namespace Kestrow::Effects

using Kestrow::Effects::CameraShake;

ENGINE_REGISTER_TYPE(CameraShake, "Kestrow.Effects.CameraShake")
    .Base<Engine::ScriptedComponent>()
    .Field("_amplitudeGain", &CameraShake::_amplitudeGain)
    .Field("_duration", &CameraShake::_duration)
    .Field("_amplitudeOverTime", &CameraShake::_amplitudeOverTime)
    .Method("Construct", &CameraShake::Construct)
    .Method("Activate", &CameraShake::Activate);
