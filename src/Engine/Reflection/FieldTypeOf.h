/*
 * Describes a C++ value type V at run time through type-erased functions that copy a field, read
 * or set a reference or enum, size and index a list, and visit the references inside.
 * MakeFieldType picks one branch at compile time from the traits, and FieldTypeOf keeps the result
 * in a static. Descriptors link up: a list points at its element's descriptor, and a struct visits
 * through the descriptors of its registered fields. A null visitRefs means there is nothing to
 * visit, so it is tested before it is called through another descriptor.
 */
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Reflection/FieldType.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

// Declared ahead of the definition because MakeFieldType refers to it for list elements and
// references, while the definition itself calls MakeFieldType.
template <class V>
const FieldType& FieldTypeOf();

namespace detail {

template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class V>
struct IsTemplateRef : std::false_type {};
template <class T>
struct IsTemplateRef<TemplateRef<T>> : std::true_type {
    using Target = T;
};
template <class V>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};

// Matches the exact type, with no conversions. Struct doubles as the answer for "not a simple
// type": a double yields Struct here and then fails the class check in the last branch of
// MakeFieldType.
template <class V>
constexpr FieldKind SimpleKind() {
    if constexpr (std::is_same_v<V, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<V, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<V, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<V, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<V, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<V, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<V, Vector4>) return FieldKind::Vector4;
    else if constexpr (std::is_same_v<V, Quaternion>) return FieldKind::Quaternion;
    else if constexpr (std::is_same_v<V, Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<V, Color32>) return FieldKind::Color32;
    else if constexpr (std::is_same_v<V, Rect>) return FieldKind::Rect;
    else return FieldKind::Struct;
}

template <class V>
FieldType MakeFieldType() {
    FieldType type{FieldKind::Struct, std::type_index(typeid(V))};
    // Assigns rather than constructs, so both pointers must refer to live objects of type V.
    type.copy = [](void* destination, const void* source) {
        *static_cast<V*>(destination) = *static_cast<const V*>(source);
    };
    if constexpr (IsRef<V>::value) {
        using T = typename IsRef<V>::Target;
        type.kind = FieldKind::Ref;
        type.target = &TypeOf<T>();
        type.getRef = [](const void* ref) -> EngineObject* {
            T* object = static_cast<const V*>(ref)->get();
            // A T that derives from EngineObject converts implicitly. Any other T, such as an
            // interface, needs the run-time cast, which gives null when the object is not an
            // EngineObject.
            if constexpr (std::is_base_of_v<EngineObject, T>) {
                return object;
            } else {
                return dynamic_cast<EngineObject*>(object);
            }
        };
        type.setRef = [](void* ref, EngineObject* object) {
            if (object == nullptr) {
                static_cast<V*>(ref)->Reset();
                return true;
            }
            // Cast both checks the class and adjusts the address to the T part of the object, so
            // the void pointer can be turned into T* directly. On a mismatch the reference keeps
            // its old value and the caller gets false.
            void* cast = TypeOf<T>().Cast(object);
            if (cast == nullptr) return false;
            static_cast<V*>(ref)->Reset(static_cast<T*>(cast));
            return true;
        };
        type.visitRefs = [](void* value, RefVisitor& visitor) { visitor.Visit(FieldTypeOf<V>(), value); };
    } else if constexpr (IsTemplateRef<V>::value) {
        type.kind = FieldKind::TemplateRef;
        type.target = &TypeOf<typename IsTemplateRef<V>::Target>();
    } else if constexpr (IsList<V>::value) {
        using E = typename IsList<V>::Element;
        // std::vector<bool> packs its elements into bits, so listAt could not return the address
        // of one.
        static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for lists of switches");
        type.kind = FieldKind::List;
        type.element = &FieldTypeOf<E>();
        type.listSize = [](const void* list) { return static_cast<const V*>(list)->size(); };
        type.listResize = [](void* list, std::size_t size) { static_cast<V*>(list)->resize(size); };
        // The index is not checked against the size, and a later listResize can move the elements
        // and leave the returned pointer dangling.
        type.listAt = [](void* list, std::size_t index) -> void* { return &(*static_cast<V*>(list))[index]; };
        // A list of int gets no visitor at all, so a walk skips it without looping over its
        // elements.
        if (type.element->visitRefs != nullptr) {
            type.visitRefs = [](void* value, RefVisitor& visitor) {
                for (E& element : *static_cast<V*>(value)) FieldTypeOf<E>().visitRefs(&element, visitor);
            };
        }
    } else if constexpr (std::is_same_v<V, UI::Event>) {
        type.kind = FieldKind::BoundCalls;
        type.visitRefs = [](void* value, RefVisitor& visitor) {
            for (UI::Event::BoundCall& call : static_cast<UI::Event*>(value)->MutableBoundCalls()) {
                visitor.Visit(FieldTypeOf<Ref<EngineObject>>(), &call.target);
            }
        };
    } else if constexpr (std::is_enum_v<V>) {
        type.kind = FieldKind::Enum;
        type.target = &TypeOf<V>();
        type.getEnum = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const V*>(value)); };
        type.setEnum = [](void* value, std::int64_t raw) { *static_cast<V*>(value) = static_cast<V>(raw); };
    } else if constexpr (SimpleKind<V>() != FieldKind::Struct) {
        type.kind = SimpleKind<V>();
    } else {
        static_assert(std::is_class_v<V> && !std::is_polymorphic_v<V>,
                      "a field must hold a value type, a Ref, a TemplateRef, a list or a UI::Event");
        type.kind = FieldKind::Struct;
        type.target = &TypeOf<V>();
        // The fields are read when the visit runs, not while the descriptor is built, so a struct
        // may hold a list of its own type without its descriptor needing itself during
        // initialisation.
        type.visitRefs = [](void* value, RefVisitor& visitor) {
            for (const FieldInfo& field : TypeOf<V>().Fields()) {
                const FieldType& fieldType = field.GetFieldType();
                if (fieldType.visitRefs != nullptr) fieldType.visitRefs(field.AddressIn(value), visitor);
            }
        };
    }
    return type;
}

}  // namespace detail

// The descriptor of a field value type V.
template <class V>
const FieldType& FieldTypeOf() {
    // Built on the first call and shared by later ones, so the element pointers stored in other
    // descriptors stay valid.
    static const FieldType type = detail::MakeFieldType<V>();
    return type;
}

}  // namespace Engine
