/*
 * Hands its scene object to the runtime as soon as it awakes, so that later scene loads leave it
 * alive. Nothing here takes that back.
 */
#include "Bootstrap/PersistAcrossScenesComponent.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Bootstrap {

void PersistAcrossScenesComponent::Awake() { Engine::DontDestroyOnLoad(sceneObject()); }

}  // namespace Kestrow::Bootstrap

ENGINE_REGISTER_TYPE(Kestrow::Bootstrap::PersistAcrossScenesComponent, "Kestrow.Bootstrap.PersistAcrossScenesComponent")
    .Base<Engine::ScriptedComponent>();
