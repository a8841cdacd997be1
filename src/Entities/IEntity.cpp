/*
 * Registers the entity interface with reflection under its dotted name.
 */
#include "Entities/IEntity.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Entities::IEntity, "Kestrow.Entities.IEntity");
