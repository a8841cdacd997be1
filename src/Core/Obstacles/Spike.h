#pragma once

#include "Engine/Core/ScriptedComponent.h"

namespace Core::Obstacles {

// Kills every ball that touches it.
class Spike : public Engine::ScriptedComponent {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Core::Obstacles
