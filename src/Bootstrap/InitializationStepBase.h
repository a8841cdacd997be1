#pragma once

#include "Bootstrap/IInitializationStep.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::Bootstrap {

// A step placed as a component; its description is its object's name.
class InitializationStepBase : public Engine::ScriptedComponent, public IInitializationStep {
public:
    std::string GetDescription() const override;
};

}  // namespace Kestrow::Bootstrap
