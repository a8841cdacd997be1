#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/Rendering/FloatCurve.h"

namespace Engine {
class CameraNoise;
class VirtualCamera;
}  // namespace Engine

namespace Kestrow::Effects {

// Shakes a virtual camera for a while: while enabled it sets the camera's
// noise gain to the curve's value over the elapsed part of the duration, times
// the gain, then disables itself. With the defaults the shake starts at full
// gain and fades linearly to 0 over one second.
class CameraShake final : public Engine::ScriptedComponent {
public:
    // Shakes the noise of the given virtual camera. Throws
    // std::invalid_argument naming "virtualCamera" when it is absent.
    void Construct(Engine::VirtualCamera* virtualCamera);

    // Starts (or restarts) the shake.
    void Activate();

    // Logs an error when there is no camera noise to shake.
    void OnEnable() override;
    void Update() override;

private:
    ENGINE_REFLECT(CameraShake)

    void UpdateAmplitude();

    float _amplitudeGain = 1;
    float _duration = 1;
    Engine::FloatCurve _amplitudeOverTime = Engine::FloatCurve::Linear(0, 1, 1, 0);
    float _remainingTime = 0;
    Engine::Ref<Engine::CameraNoise> _noise;
};

}  // namespace Kestrow::Effects
