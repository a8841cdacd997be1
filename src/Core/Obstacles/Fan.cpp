/*
 * Pushes the balls that its physics zone currently lists and spins the blades by an endless tween.
 * The zone owns the list and switches the balls' physics; the fan only reads it, once per physics
 * step.
 */
#include "Core/Obstacles/Fan.h"

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallCollider.h"
#include "Core/Obstacles/PhysicsSwitcher.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/ForceMode.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/TransformTweens.h"

namespace Core::Obstacles {

void Fan::Construct(PhysicsSwitcher* physicsSwitcher) { _physicsSwitcher = physicsSwitcher; }

void Fan::Awake() {
    // A full turn ends in the orientation it began with, so the restart is not visible, and the
    // linear ease keeps the speed even across it.
    Engine::Tweening::LocalRotateBy(*_rotatingFan, Engine::Vector3::up, -360.0f, _rotationPeriod)
        .SetEase(Kestrow::Easing::Ease::Linear)
        .SetLoops(-1, Engine::Tweening::LoopType::Restart);
}

void Fan::FixedUpdate() {
    const Engine::Vector3 wind = transform().up() * _windPower;
    for (const auto& ballCollider : _physicsSwitcher->BallsInside()) {
        // Acceleration mode ignores mass, so heavy and light balls gain speed alike: 8 units per
        // second each second at the default power.
        ballCollider->Ball()->Rigidbody()->AddForce(wind, Engine::ForceMode::Acceleration);
    }
}

}  // namespace Core::Obstacles

using Core::Obstacles::Fan;

ENGINE_REGISTER_TYPE(Fan, "Core.Obstacles.Fan")
    .Base<Engine::ScriptedComponent>()
    .Field("_windPower", &Fan::_windPower)
    .Field("_rotationPeriod", &Fan::_rotationPeriod)
    .Field("_rotatingFan", &Fan::_rotatingFan)
    .Method("Construct", &Fan::Construct);
