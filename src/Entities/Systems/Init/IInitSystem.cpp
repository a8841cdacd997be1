/*
 * Registers the init interface with reflection, as a kind of ISystem.
 */
#include "Entities/Systems/Init/IInitSystem.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Entities::Systems::Init::IInitSystem, "Kestrow.Entities.Systems.Init.IInitSystem")
    .Interface<Kestrow::Entities::Systems::ISystem>();
