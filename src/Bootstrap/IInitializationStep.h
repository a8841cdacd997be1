#pragma once

#include <string>

#include "Engine/Core/Routine.h"

namespace Kestrow::Bootstrap {

// One step of the start-up pipeline.
class IInitializationStep {
public:
    virtual ~IInitializationStep() = default;
    // The status shown while the step runs.
    virtual std::string GetDescription() const = 0;
    // Runs the step across frames; it ends when the step is done.
    virtual Engine::Routine Process() = 0;
};

}  // namespace Kestrow::Bootstrap
