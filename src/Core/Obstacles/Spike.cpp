/*
 * Kills a ball as its collider enters the trigger, and ignores colliders without a ball component;
 * it keeps no state, so each further entry calls Kill again.
 */
#include "Core/Obstacles/Spike.h"

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Obstacles {

void Spike::OnTriggerEnter(Engine::Collider& other) {
    const BallHandling::BallCollider* ballCollider = other.GetComponent<BallHandling::BallCollider>();
    if (ballCollider != nullptr) ballCollider->Ball()->Kill();
}

}  // namespace Core::Obstacles

ENGINE_REGISTER_TYPE(Core::Obstacles::Spike, "Core.Obstacles.Spike").Base<Engine::ScriptedComponent>();
