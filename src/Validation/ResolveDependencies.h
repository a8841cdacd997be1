#pragma once

#include <stdexcept>
#include <vector>

#include "Validation/Source.h"

namespace Engine {
class Component;
class EngineObject;
class FieldInfo;
class Object;
class PropertyInfo;
class Type;
}  // namespace Engine

namespace Kestrow::Validation {

// Fills every registered field, then every registered property, of the
// context's concrete type that carries a DependencyAttribute, in
// GetDependencyFields and GetDependencyProperties order, each from the
// source its attribute names. The first failing lookup throws its
// validation error; members handled before it keep their new values. A
// property without a setter throws std::logic_error "Property {0} of {1} has
// no setter." after its lookup. Throws std::invalid_argument when the context
// is absent, and std::logic_error for an annotated field that is not a Ref.
void ResolveDependencies(Engine::Component* context);

// The registered fields of the type and its base classes that carry a
// DependencyAttribute, except the base classes' private ones: the type's own
// first, in registration order, then each base class's.
std::vector<const Engine::FieldInfo*> GetDependencyFields(const Engine::Type& type);
// The same for registered properties.
std::vector<const Engine::PropertyInfo*> GetDependencyProperties(const Engine::Type& type);

// The object for a dependency of `type` from `source`: Local Require,
// FromParents RequireInParent, FromChildren RequireInChildren, Global
// RequireAnywhere (engine-object types only, otherwise the error of
// NewGlobalDependencyIllegalTypeException), Anchor RequireFromAnchor. Throws
// std::out_of_range for any other source value.
Engine::EngineObject* Resolve(const Engine::Component* context, const Engine::Type& type, Source source);

// "Global dependencies must derive from {0} but the type was {1}. Context: {2}."
std::logic_error NewGlobalDependencyIllegalTypeException(const Engine::Type& type, const Engine::Object& context);

}  // namespace Kestrow::Validation
