/*
 * Registers the IAnchor interface with the engine's reflection, without a declared base.
 */
#include "Validation/IAnchor.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Validation::IAnchor, "Kestrow.Validation.IAnchor");
