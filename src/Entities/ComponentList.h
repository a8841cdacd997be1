#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::Entities {

// An array of components found by an entity, shared between the entity's
// cache and the lists handed out, so a list stays valid and unchanged when the
// cache replaces its array.
using ComponentArray = std::shared_ptr<const std::vector<Engine::Ref<Engine::Component>>>;

// The component as a T; absent when the component is absent or not a T. The
// cast is the registry's table read, and the result shares the component's
// liveness token.
template <class T>
Engine::Ref<T> ComponentAs(const Engine::Ref<Engine::Component>& component) {
    return Engine::Ref<T>(component, Engine::ObjectAs<T>(component.get()));
}
template <class T>
Engine::Ref<T> ComponentAs(Engine::Ref<Engine::Component>&& component) {
    T* object = Engine::ObjectAs<T>(component.get());
    return Engine::Ref<T>(std::move(component), object);
}

// A read-only list of the components of type T that an entity found, in
// hierarchy order. Elements are references: a member destroyed since the
// search reads as absent.
template <class T>
class ComponentList {
public:
    class Iterator {
    public:
        using Inner = std::vector<Engine::Ref<Engine::Component>>::const_iterator;
        explicit Iterator(Inner inner) : inner_(inner) {}
        Engine::Ref<T> operator*() const { return ComponentAs<T>(*inner_); }
        Iterator& operator++() {
            ++inner_;
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.inner_ == b.inner_; }

    private:
        Inner inner_;
    };

    explicit ComponentList(ComponentArray items) : items_(std::move(items)) {}

    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    Engine::Ref<T> operator[](std::size_t index) const { return ComponentAs<T>((*items_)[index]); }
    Iterator begin() const { return Iterator(items_->begin()); }
    Iterator end() const { return Iterator(items_->end()); }

    // Two lists are equal when they show the same cached array.
    friend bool operator==(const ComponentList& a, const ComponentList& b) { return a.items_ == b.items_; }

private:
    ComponentArray items_;
};

}  // namespace Kestrow::Entities
