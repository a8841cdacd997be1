/*
 * Registers the collider marker, exposing its ball reference to reflection as an authored field.
 */
#include "Core/BallHandling/BallCollider.h"

#include "Core/BallHandling/Ball.h"
#include "Engine/Reflection/TypeBuilder.h"

using Core::BallHandling::BallCollider;

ENGINE_REGISTER_TYPE(BallCollider, "Core.BallHandling.BallCollider")
    .Base<Engine::ScriptedComponent>()
    .Field("_ball", &BallCollider::_ball);
