/*
 * Registers a component that only carries a scene index, which content can set through the
 * reflected field.
 */
#include "Bootstrap/RequireBootstrap.h"

#include "Engine/Reflection/TypeBuilder.h"

using Kestrow::Bootstrap::RequireBootstrap;

ENGINE_REGISTER_TYPE(RequireBootstrap, "Kestrow.Bootstrap.RequireBootstrap")
    .Base<Engine::ScriptedComponent>()
    .Field("_bootstrapSceneIndex", &RequireBootstrap::_bootstrapSceneIndex)
    .DisallowMultiple();
