#pragma once

#include <type_traits>
#include <typeindex>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Type.h"

namespace Engine {
namespace detail {

// The registry's single Type for a C++ type, created on first request;
// `created` tells whether this call made it.
Type& TypeSlot(std::type_index id, bool& created);
// Marks the flattened ancestries out of date after a registration step.
void RegistryChanged();

struct TypeInitAccess {
    // The slot of T with the facts C++ itself knows about T filled in.
    template <class T>
    static Type& Get() {
        bool created = false;
        Type& type = TypeSlot(typeid(T), created);
        if (!created) return type;
        if constexpr (!std::is_void_v<T>) {
            constexpr bool polymorphic = std::is_class_v<T> && std::is_polymorphic_v<T>;
            type.valueType_ = std::is_arithmetic_v<T> || std::is_enum_v<T> || (std::is_class_v<T> && !polymorphic);
            type.enum_ = std::is_enum_v<T>;
            type.abstract_ = std::is_abstract_v<T>;
            if constexpr (polymorphic) {
                type.cast_ = [](Object* object) -> void* { return object ? dynamic_cast<T*>(object) : nullptr; };
                if constexpr (std::is_base_of_v<Object, T>) {
                    type.toObject_ = [](void* instance) -> Object* { return static_cast<T*>(instance); };
                } else {
                    type.toObject_ = [](void* instance) -> Object* {
                        return dynamic_cast<Object*>(static_cast<T*>(instance));
                    };
                }
            }
        }
        return type;
    }
};

}  // namespace detail

// The Type of T. Every call for the same T returns the same object; it holds
// names, fields and methods once T's registration has run (before main).
template <class T>
const Type& TypeOf() {
    static const Type& type = detail::TypeInitAccess::Get<std::remove_cv_t<T>>();
    return type;
}

}  // namespace Engine

namespace Engine {

// The object as a T (a class or an interface), or nullptr when it is none:
// the registry's cast, a table read once the pair of classes has been seen,
// in place of a dynamic_cast.
template <class T>
T* ObjectAs(Object* object) {
    return static_cast<T*>(TypeOf<T>().Cast(object));
}
template <class T>
const T* ObjectAs(const Object* object) {
    return static_cast<const T*>(TypeOf<T>().Cast(object));
}

}  // namespace Engine
