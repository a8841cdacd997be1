/*
 * Counts and collects balls that enter the trigger, ignoring other colliders.
 */
#include "Core/BallHandling/BallBin.h"

#include "Core/BallHandling/Ball.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::BallHandling {

void BallBin::OnTriggerEnter(Engine::Collider& other) {
    Ball* ball = other.GetComponent<Ball>();
    if (ball == nullptr) return;
    // Counted before the event because listeners such as BallBinWaterLevel read BallsCollected()
    // in their handlers.
    ++_ballsCollected;
    ball->Collect();
    BallCollected.Raise();
}

}  // namespace Core::BallHandling

ENGINE_REGISTER_TYPE(Core::BallHandling::BallBin, "Core.BallHandling.BallBin").Base<Engine::ScriptedComponent>();
