#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Material;
class Renderer;
class Rigidbody;
class SceneObject;
}  // namespace Engine

namespace Core::BallHandling {

class BallSpawnSettings;

// A projectile. Once launched it integrates its own flight under gravity in
// every physics step, moving its kinematic rigid body, until physics zones
// hand it to the simulation. It ends collected (object deactivated) or dead
// (model hidden; body and colliders stay).
class Ball : public Engine::ScriptedComponent {
public:
    // Raised by Kill (also by a second Kill), never by KillSilent.
    Engine::Event<> Died;

    bool IsDead() const { return _isDead; }
    bool IsCollected() const { return _isCollected; }
    Engine::Rigidbody* Rigidbody() const;
    // The own-flight velocity, world units per second.
    const Engine::Vector3& Velocity() const { return _velocity; }

    // Activates the ball and sends it along its forward direction at the
    // launch speed, from the pose it already has.
    void Launch();
    // Mirrors the own-flight velocity about `normal` (of unit length).
    void ReflectAlong(const Engine::Vector3& normal);
    void Collect();
    void Kill();
    void KillSilent();
    // Counted requests for rigid-body physics: the first hands the own-flight
    // velocity to the simulation, the last withdrawal takes the simulated
    // velocity back.
    void ActivatePhysics();
    void DeactivatePhysics();
    void SetMaterial(Engine::Material* material);

    void Awake() override;
    void FixedUpdate() override;

private:
    ENGINE_REFLECT(Ball)
    void Die(bool raiseDied);

    Engine::Ref<BallSpawnSettings> _ballSpawnSettings;
    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Ref<Engine::SceneObject> _ballModel;
    bool _isDead = false;
    bool _isCollected = false;
    int _reasonsToActivatePhysics = 0;
    Engine::Vector3 _velocity;
    bool _isLaunched = false;
    float _lifetime = 0.0f;
    bool _isPhysicsActive = false;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Core::BallHandling
