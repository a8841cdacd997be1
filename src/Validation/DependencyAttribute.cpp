/*
 * Registers DependencyAttribute with the engine's reflection, with Engine::Object as its base.
 */
#include "Validation/DependencyAttribute.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Validation::DependencyAttribute, "Kestrow.Validation.DependencyAttribute")
    .Base<Engine::Object>();
