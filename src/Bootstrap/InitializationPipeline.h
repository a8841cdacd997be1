#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::Bootstrap {

// Runs the initialisation steps on its object and its active descendants,
// one after another, publishing a progress fraction and a status text.
class InitializationPipeline : public Engine::ScriptedComponent {
public:
    // Raised after every change of Progress or Status.
    Engine::Event<> StateChanged;

    float Progress() const { return _progress; }
    const std::string& Status() const { return _status; }

    void Start() override;

private:
    ENGINE_REFLECT(InitializationPipeline)
    Engine::Routine Run();

    int _totalStepsCountOffset = 0;
    float _progress = 0.0f;
    std::string _status = "Initializing";
};

}  // namespace Kestrow::Bootstrap
