/*
 * Finds the entity on an id component's own object when first asked and answers from the kept
 * reference afterwards.
 */
#include "Entities/Ids/EntityIdBase.h"

#include <stdexcept>

#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Entities::Ids {

IEntity& EntityIdBase::Entity() {
    // A failed search leaves the reference empty, so the next call searches again.
    if (!_entity) {
        _entity = GetComponent<IEntity>();
        if (!_entity) throw std::logic_error(Engine::TextForm(*this) + " does not have an entity attached.");
    }
    return *_entity;
}

}  // namespace Kestrow::Entities::Ids

ENGINE_REGISTER_TYPE(Kestrow::Entities::Ids::EntityIdBase, "Kestrow.Entities.Ids.EntityIdBase")
    .Base<Engine::ScriptedComponent>();
