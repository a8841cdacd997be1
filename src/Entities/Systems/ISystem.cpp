/*
 * Registers the root interface of the systems with reflection.
 */
#include "Entities/Systems/ISystem.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Entities::Systems::ISystem, "Kestrow.Entities.Systems.ISystem");
