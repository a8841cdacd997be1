/*
 * Moves a launched ball and tracks how it ends. FixedUpdate integrates `_velocity` itself until
 * ActivatePhysics passes that velocity to the rigid body; DeactivatePhysics brings it back.
 * Collect, Kill and KillSilent end the flight, the last two through Die.
 */
#include "Core/BallHandling/Ball.h"

#include "Core/BallHandling/BallSpawnSettings.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"

namespace Core::BallHandling {

Engine::Rigidbody* Ball::Rigidbody() const { return _rigidbody.get(); }

void Ball::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void Ball::Launch() {
    sceneObject().SetActive(true);
    _velocity = transform().forward() * _ballSpawnSettings->Speed();
    _isLaunched = true;
}

void Ball::ReflectAlong(const Engine::Vector3& normal) {
    // Removes twice the part along the normal: velocity (1, -3, 0) on normal (0, 1, 0) has dot
    // product -3 and becomes (1, 3, 0).
    _velocity = _velocity - normal * (2.0f * Engine::Vector3::Dot(_velocity, normal));
}

void Ball::Collect() {
    _isCollected = true;
    sceneObject().SetActive(false);
    _velocity = Engine::Vector3::zero;
}

void Ball::Kill() { Die(true); }

void Ball::KillSilent() { Die(false); }

void Ball::Die(bool raiseDied) {
    if (_isCollected) return;
    // Raised before the flag is set, so listeners still see IsDead() as it was.
    if (raiseDied) Died.Raise();
    _isDead = true;
    if (_ballModel) _ballModel->SetActive(false);
    _velocity = Engine::Vector3::zero;
}

void Ball::ActivatePhysics() {
    // Counted before the early return, so overlapping requests add up: after two requests, one
    // withdrawal leaves 1 and the ball stays simulated.
    ++_reasonsToActivatePhysics;
    if (_isPhysicsActive) return;
    _isPhysicsActive = true;
    _rigidbody->SetIsKinematic(false);
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetVelocity(_velocity);
}

void Ball::DeactivatePhysics() {
    --_reasonsToActivatePhysics;
    if (_reasonsToActivatePhysics > 0) return;
    // Read while the body is still simulated, before it turns kinematic, so own flight resumes at
    // the same speed.
    const Engine::Vector3 simulated = _rigidbody->velocity();
    _rigidbody->SetUseGravity(false);
    _rigidbody->SetIsKinematic(true);
    _isPhysicsActive = false;
    _velocity = simulated;
}

void Ball::SetMaterial(Engine::Material* material) { _renderer->SetSharedMaterial(material); }

void Ball::FixedUpdate() {
    if (!_isLaunched || _isDead) return;
    const float dt = Engine::Time::fixedDeltaTime();
    _lifetime += dt;
    // Placed before the physics check, so the lifetime also runs out while the simulation moves
    // the ball.
    if (_lifetime > _ballSpawnSettings->MaxLifetime()) Kill();
    if (_isPhysicsActive) return;
    // Velocity is updated before position: from rest, gravity -10 and a step of 0.02 give -0.2 and
    // a move of -0.004.
    _velocity += Engine::Physics::gravity() * dt;
    _rigidbody->MovePosition(_rigidbody->position() + _velocity * dt);
}

}  // namespace Core::BallHandling

using Core::BallHandling::Ball;

ENGINE_REGISTER_TYPE(Ball, "Core.BallHandling.Ball")
    .Base<Engine::ScriptedComponent>()
    .Field("_ballSpawnSettings", &Ball::_ballSpawnSettings)
    .Field("_renderer", &Ball::_renderer)
    .Field("_ballModel", &Ball::_ballModel);
