/*
 * Silently kills a ball when its collider leaves this component's trigger.
 */
#include "Core/BallHandling/FlyAwayControl.h"

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::BallHandling {

void FlyAwayControl::OnTriggerExit(Engine::Collider& other) {
    const BallCollider* ballCollider = other.GetComponent<BallCollider>();
    // Other objects can leave the trigger too; those without a BallCollider, or whose collider has
    // no ball, are ignored.
    if (ballCollider == nullptr || ballCollider->Ball() == nullptr) return;
    ballCollider->Ball()->KillSilent();
}

}  // namespace Core::BallHandling

ENGINE_REGISTER_TYPE(Core::BallHandling::FlyAwayControl, "Core.BallHandling.FlyAwayControl")
    .Base<Engine::ScriptedComponent>();
