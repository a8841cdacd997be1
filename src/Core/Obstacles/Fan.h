#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Transform;
}

namespace Core::Obstacles {

class PhysicsSwitcher;

// Blows on the balls inside its physics zone along its own up direction,
// while its blades turn.
class Fan : public Engine::ScriptedComponent {
public:
    void Construct(PhysicsSwitcher* physicsSwitcher);

    void Awake() override;
    void FixedUpdate() override;

private:
    ENGINE_REFLECT(Fan)
    float _windPower = 8.0f;
    float _rotationPeriod = 1.0f;
    Engine::Ref<Engine::Transform> _rotatingFan;
    Engine::Ref<PhysicsSwitcher> _physicsSwitcher;
};

}  // namespace Core::Obstacles
