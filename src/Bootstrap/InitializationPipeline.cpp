/*
 * Runs the start-up steps in sequence from a coroutine begun in Start. Each step raises
 * StateChanged twice: with its status before it runs, and with the new progress after it ends. The
 * event carries no data, so the fields are set before each raise and listeners read them back
 * through the getters.
 */
#include "Bootstrap/InitializationPipeline.h"

#include <algorithm>
#include <vector>

#include "Bootstrap/IInitializationStep.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Bootstrap {

void InitializationPipeline::Start() { StartCoroutine(Run()); }

Engine::Routine InitializationPipeline::Run() {
    // The list is taken once, so a step added during the run is not picked up. With no steps the
    // loop is skipped, no event is raised and the progress stays 0.
    const std::vector<IInitializationStep*> steps = sceneObject().GetComponentsInChildren<IInitializationStep>(false);
    // The offset shifts the count the progress is measured against: 3 steps with an offset of 1
    // give a total of 4, and the progress ends at 0.75.
    const float total = static_cast<float>(static_cast<int>(steps.size()) + _totalStepsCountOffset);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        _status = steps[i]->GetDescription();
        StateChanged.Raise();
        // Lets a frame pass between announcing the status and starting the step, so the new status
        // can be seen even if the step blocks.
        co_await Engine::NextFrame{};
        co_await steps[i]->Process();
        // A negative offset can push the fraction past 1, as 3 steps with an offset of -1 give
        // 3/2, hence the clamp.
        _progress = std::clamp(static_cast<float>(i + 1) / total, 0.0f, 1.0f);
        StateChanged.Raise();
    }
}

}  // namespace Kestrow::Bootstrap

using Kestrow::Bootstrap::InitializationPipeline;

ENGINE_REGISTER_TYPE(InitializationPipeline, "Kestrow.Bootstrap.InitializationPipeline")
    .Base<Engine::ScriptedComponent>()
    .Field("_totalStepsCountOffset", &InitializationPipeline::_totalStepsCountOffset);
