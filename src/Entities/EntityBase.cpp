/*
 * Registers the entity base with reflection, as a scripted component and an IEntity.
 */
#include "Entities/EntityBase.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Entities::EntityBase, "Kestrow.Entities.EntityBase")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Entities::IEntity>();
