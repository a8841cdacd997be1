/*
 * Registers the anchor component with the reflection system, along with its IAnchor interface.
 */
#include "Validation/Anchor.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Validation::Anchor, "Kestrow.Validation.Anchor")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Validation::IAnchor>();
