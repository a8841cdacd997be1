#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Entities/IEntity.h"

namespace Kestrow::Entities::Ids {

// The base of identity components: each names the entity on its own object.
class EntityIdBase : public Engine::ScriptedComponent {
public:
    // The entity on this component's object, found on first use and kept.
    // Throws std::logic_error "{id} does not have an entity attached." when
    // there is none.
    virtual IEntity& Entity();

protected:
    EntityIdBase() = default;

private:
    Engine::Ref<IEntity> _entity;
};

}  // namespace Kestrow::Entities::Ids
