#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeOf.h"
#include "Entities/ComponentList.h"

namespace Kestrow::Entities {

// Something that hands out the components it is made of.
class IEntity {
public:
    virtual ~IEntity() = default;

    // The component of type T (T may be an interface). Throws std::logic_error
    // when the entity has none.
    template <class T>
    Engine::Ref<T> Get() {
        return ComponentAs<T>(Get(Engine::TypeOf<T>()));
    }

    // The component assignable to `type`, as its component.
    virtual Engine::Ref<Engine::Component> Get(const Engine::Type& type) = 0;
};

}  // namespace Kestrow::Entities
