#include "Entities/IEntity.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Entities {

void* IEntity::GetAs(const Engine::Type& type, Engine::Ref<Engine::Component>& component) {
    component = Get(type);
    return type.Cast(component.get());
}

}  // namespace Kestrow::Entities

ENGINE_REGISTER_TYPE(Kestrow::Entities::IEntity, "Kestrow.Entities.IEntity");
