/*
 * Hands over from the start-up scene to the scene at _sceneBuildIndex, without awaiting anything
 * after the request.
 */
#include "Bootstrap/SceneLoaderInitializationStep.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Bootstrap {

Engine::Routine SceneLoaderInitializationStep::Process() {
    Engine::SceneManager::LoadScene(_sceneBuildIndex);
    // Nothing is awaited here, so this co_return is what makes the function a coroutine and gives
    // the caller a Routine to await.
    co_return;
}

}  // namespace Kestrow::Bootstrap

using Kestrow::Bootstrap::SceneLoaderInitializationStep;

ENGINE_REGISTER_TYPE(SceneLoaderInitializationStep, "Kestrow.Bootstrap.SceneLoaderInitializationStep")
    .Base<Kestrow::Bootstrap::InitializationStepBase>()
    .Field("_sceneBuildIndex", &SceneLoaderInitializationStep::_sceneBuildIndex);
