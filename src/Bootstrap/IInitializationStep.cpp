/*
 * Registers the step interface by name, so that component types can declare that they implement
 * it.
 */
#include "Bootstrap/IInitializationStep.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Bootstrap::IInitializationStep, "Kestrow.Bootstrap.IInitializationStep");
