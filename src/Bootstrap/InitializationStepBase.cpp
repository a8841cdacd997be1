/*
 * Gives component steps a default status text, so that a derived step has only Process left to
 * supply. Renaming the scene object changes the text.
 */
#include "Bootstrap/InitializationStepBase.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Bootstrap {

std::string InitializationStepBase::GetDescription() const { return sceneObject().name(); }

}  // namespace Kestrow::Bootstrap

ENGINE_REGISTER_TYPE(Kestrow::Bootstrap::InitializationStepBase, "Kestrow.Bootstrap.InitializationStepBase")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Bootstrap::IInitializationStep>();
