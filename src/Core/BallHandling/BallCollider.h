#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::BallHandling {

class Ball;

// Marks a collider of a ball, so that trigger volumes reach the ball from the
// collider they meet.
class BallCollider : public Engine::ScriptedComponent {
public:
    BallHandling::Ball* Ball() const { return _ball.get(); }

private:
    ENGINE_REFLECT(BallCollider)
    Engine::Ref<BallHandling::Ball> _ball;
};

}  // namespace Core::BallHandling
