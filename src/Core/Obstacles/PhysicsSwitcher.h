#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Core::BallHandling {
class BallCollider;
}

namespace Core::Obstacles {

// A physics zone: balls inside it are simulated by rigid-body physics.
class PhysicsSwitcher : public Engine::ScriptedComponent {
public:
    const std::vector<Engine::Ref<BallHandling::BallCollider>>& BallsInside() const { return _ballsInside; }

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    std::vector<Engine::Ref<BallHandling::BallCollider>> _ballsInside;
};

}  // namespace Core::Obstacles
