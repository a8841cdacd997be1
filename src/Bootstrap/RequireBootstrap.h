#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::Bootstrap {

// Names the bootstrap scene's position in the scene list, for scenes that
// need the bootstrap to have run. It does nothing while the game runs.
class RequireBootstrap : public Engine::ScriptedComponent {
public:
    int BootstrapSceneIndex() const { return _bootstrapSceneIndex; }

private:
    ENGINE_REFLECT(RequireBootstrap)
    int _bootstrapSceneIndex = 0;
};

}  // namespace Kestrow::Bootstrap
