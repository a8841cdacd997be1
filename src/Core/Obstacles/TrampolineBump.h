/*
 * Links a bounce event to a scale animation, holding the model, the two scales and the reflector
 * that raises the event.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Transform;
}

namespace Core::Rubber {
class BallReflector;
}

namespace Core::Obstacles {

// A reflector whose model squashes and springs back on every bounce.
class TrampolineBump : public Engine::ScriptedComponent {
public:
    void Construct(Rubber::BallReflector* ballReflector);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(TrampolineBump)
    void OnBumped();

    Engine::Ref<Engine::Transform> _modelTransform;
    // Time for one direction; a whole squash takes twice as long.
    float _scaleDuration = 0.1f;
    // Should equal the model's scale in the scene, since every bounce leaves the model at this
    // value.
    float _initialScale = 3.0f;
    float _reducedScale = 2.8f;
    Engine::Ref<Rubber::BallReflector> _ballReflector;
};

}  // namespace Core::Obstacles
