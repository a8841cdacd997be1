/*
 * Registers the container interface with the engine's reflection under its qualified name.
 */
#include "DIFramework/IDependencyContainer.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::IDependencyContainer, "Kestrow.DIFramework.IDependencyContainer");
