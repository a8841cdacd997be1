#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Core::BallHandling {

// The goal: collects every ball whose root collider enters its trigger volume.
class BallBin : public Engine::ScriptedComponent {
public:
    // Raised after the count went up and the ball was collected.
    Engine::Event<> BallCollected;

    int BallsCollected() const { return _ballsCollected; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    int _ballsCollected = 0;
};

}  // namespace Core::BallHandling
