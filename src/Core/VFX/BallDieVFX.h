/*
 * Declares a component that listens to one ball's death while it is enabled.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class SceneObject;
}

namespace Core::BallHandling {
class Ball;
}

namespace Core::VFX {

// Switches its effect object on when its ball dies.
class BallDieVFX : public Engine::ScriptedComponent {
public:
    // Only stores the ball; the subscription follows in OnEnable, so this has to come first.
    void Construct(BallHandling::Ball* ball);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallDieVFX)
    void OnDied();

    // Optional: a death is ignored when no object is assigned.
    Engine::Ref<Engine::SceneObject> _vfxObject;
    Engine::Ref<BallHandling::Ball> _ball;
};

}  // namespace Core::VFX
