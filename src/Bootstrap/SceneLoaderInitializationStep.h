#pragma once

#include "Bootstrap/InitializationStepBase.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::Bootstrap {

// Replaces the loaded scenes by the scene at its position in the scene list,
// and ends at once. It is the last step: the pipeline goes with its scene.
class SceneLoaderInitializationStep : public InitializationStepBase {
public:
    Engine::Routine Process() override;

private:
    ENGINE_REFLECT(SceneLoaderInitializationStep)
    int _sceneBuildIndex = 1;
};

}  // namespace Kestrow::Bootstrap
