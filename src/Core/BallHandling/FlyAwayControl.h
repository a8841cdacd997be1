#pragma once

#include "Engine/Core/ScriptedComponent.h"

namespace Core::BallHandling {

// The play-area volume: a ball that leaves it dies silently, so it ends
// without a death effect but still counts as terminal.
class FlyAwayControl : public Engine::ScriptedComponent {
public:
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Core::BallHandling
