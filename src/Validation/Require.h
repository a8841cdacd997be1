#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeOf.h"

// The require lookups, for components that fetch their own collaborators.
// Each starts from a context (the component or scene object that asks),
// finds the first component assignable to the requested type, stores it in
// the output, and otherwise leaves the output null and throws a validation
// error (ComponentValidationErrors.h) that names what was missing and where.
// An absent context throws std::invalid_argument naming `context`.
namespace Kestrow::Validation {

// On the context's own scene object, active or not. ComponentValidationError.
void Require(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component);
void Require(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component);
// On the context's scene object or its active ancestors, nearest first.
// ParentComponentValidationError.
void RequireInParent(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component);
void RequireInParent(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component);
// On the context's scene object or its active descendants, depth first.
// ChildrenComponentValidationError.
void RequireInChildren(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component);
void RequireInChildren(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component);
// The first live active engine object of the type (components and assets).
// AnywhereComponentValidationError, naming the context when there is one.
void RequireAnywhere(const Engine::EngineObject* context, const Engine::Type& type, Engine::EngineObject*& found);
void RequireAnywhere(const Engine::Type& type, Engine::EngineObject*& found);
// RequireInParent for an IAnchor from the context, then RequireInChildren
// for the type from the anchor's scene object: a missing anchor throws the
// parent error for IAnchor, a missing component the children error with the
// anchor's scene object as context.
void RequireFromAnchor(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component);
void RequireFromAnchor(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component);

namespace detail {
template <class T, class Found, class Lookup>
void Typed(T*& result, Lookup&& lookup) {
    result = nullptr;
    Found* found = nullptr;
    lookup(Engine::TypeOf<T>(), found);
    result = static_cast<T*>(Engine::TypeOf<T>().Cast(found));
}
}  // namespace detail

// The same lookups by type parameter; T may be an interface.
template <class T, class Context>
void Require(const Context* context, T*& component) {
    detail::Typed<T, Engine::Component>(
        component, [context](const Engine::Type& type, Engine::Component*& found) { Require(context, type, found); });
}

template <class T, class Context>
void RequireInParent(const Context* context, T*& component) {
    detail::Typed<T, Engine::Component>(component, [context](const Engine::Type& type, Engine::Component*& found) {
        RequireInParent(context, type, found);
    });
}

template <class T, class Context>
void RequireInChildren(const Context* context, T*& component) {
    detail::Typed<T, Engine::Component>(component, [context](const Engine::Type& type, Engine::Component*& found) {
        RequireInChildren(context, type, found);
    });
}

template <class T>
void RequireAnywhere(const Engine::EngineObject* context, T*& found) {
    detail::Typed<T, Engine::EngineObject>(found, [context](const Engine::Type& type, Engine::EngineObject*& object) {
        RequireAnywhere(context, type, object);
    });
}

template <class T>
void RequireAnywhere(T*& found) {
    detail::Typed<T, Engine::EngineObject>(
        found, [](const Engine::Type& type, Engine::EngineObject*& object) { RequireAnywhere(type, object); });
}

template <class T, class Context>
void RequireFromAnchor(const Context* context, T*& component) {
    detail::Typed<T, Engine::Component>(component, [context](const Engine::Type& type, Engine::Component*& found) {
        RequireFromAnchor(context, type, found);
    });
}

}  // namespace Kestrow::Validation
