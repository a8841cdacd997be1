#pragma once

#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/TypeOf.h"
#include "Entities/ComponentList.h"
#include "Entities/IEntity.h"
#include "Entities/ITagCollection.h"

namespace Kestrow::Entities {

// An entity on a scene object: it finds components on its object and below.
class EntityBase : public Engine::ScriptedComponent, public IEntity {
public:
    using IEntity::Get;

    // Whether the entity has a component of type T; `component` receives it,
    // or an empty reference.
    template <class T>
    bool TryGet(Engine::Ref<T>& component) {
        Engine::Ref<Engine::Component> found;
        const bool has = TryGet(Engine::TypeOf<T>(), found);
        component = ComponentAs<T>(std::move(found));
        return has;
    }
    // Every component of type T on the object and below, in hierarchy order.
    template <class T>
    ComponentList<T> GetMany() {
        return ComponentList<T>(GetMany(Engine::TypeOf<T>()));
    }

    virtual bool TryGet(const Engine::Type& type, Engine::Ref<Engine::Component>& component) = 0;
    virtual ComponentArray GetMany(const Engine::Type& type) = 0;
    virtual ITagCollection& Tags() = 0;
};

}  // namespace Kestrow::Entities
