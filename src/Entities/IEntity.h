#pragma once

#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::Entities {

// Something that hands out the components it is made of.
class IEntity {
public:
    virtual ~IEntity() = default;

    // The component of type T (T may be an interface). Throws std::logic_error
    // when the entity has none.
    template <class T>
    Engine::Ref<T> Get() {
        Engine::Ref<Engine::Component> component;
        T* object = static_cast<T*>(GetAs(Engine::TypeOf<T>(), component));
        return Engine::Ref<T>(std::move(component), object);
    }

    // The component assignable to `type`, as its component.
    virtual Engine::Ref<Engine::Component> Get(const Engine::Type& type) = 0;
    // The same component, into `component`, and returned seen as `type` (a
    // pointer to that class or interface inside it, or nullptr when it is
    // absent). Entities that cache their answers keep this pointer too, so a
    // typed Get need not cast each time.
    virtual void* GetAs(const Engine::Type& type, Engine::Ref<Engine::Component>& component) = 0;
};

}  // namespace Kestrow::Entities
