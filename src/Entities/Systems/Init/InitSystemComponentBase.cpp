/*
 * Checks the entity given to Init and passes it on to OnInit as a reference, so subclasses need no
 * null check of their own.
 */
#include "Entities/Systems/Init/InitSystemComponentBase.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/ArgumentErrors.h"

namespace Kestrow::Entities::Systems::Init {

void InitSystemComponentBase::Init(IEntity* entity) {
    if (entity == nullptr) ThrowArgumentNull("entity");
    OnInit(*entity);
}

}  // namespace Kestrow::Entities::Systems::Init

// Lists the interface beside the base, as the class declaration does.
ENGINE_REGISTER_TYPE(Kestrow::Entities::Systems::Init::InitSystemComponentBase,
                     "Kestrow.Entities.Systems.Init.InitSystemComponentBase")
    .Base<Kestrow::Entities::Systems::SystemComponentBase>()
    .Interface<Kestrow::Entities::Systems::Init::IInitSystem>();
