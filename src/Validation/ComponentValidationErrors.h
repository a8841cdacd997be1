#pragma once

#include <stdexcept>
#include <string>

namespace Engine {
class EngineObject;
class Type;
}  // namespace Engine

namespace Kestrow::Validation {

// A require lookup found nothing. The message names the component type (its
// short name) and the object the lookup started from.
class ComponentValidationErrorBase : public std::runtime_error {
public:
    // "Component of type {short type name} was not found in {context name}".
    static std::string FormatMessage(const Engine::EngineObject& context, const Engine::Type& componentType);

protected:
    explicit ComponentValidationErrorBase(const std::string& message) : std::runtime_error(message) {}
};

// Nothing on the context's own scene object: the base text + ".".
class ComponentValidationError : public ComponentValidationErrorBase {
public:
    ComponentValidationError(const Engine::EngineObject& context, const Engine::Type& componentType);
};

// Nothing there nor above: the base text + " nor in its parent.".
class ParentComponentValidationError : public ComponentValidationErrorBase {
public:
    ParentComponentValidationError(const Engine::EngineObject& context, const Engine::Type& componentType);
};

// Nothing there nor below: the base text + " nor in its children.".
class ChildrenComponentValidationError : public ComponentValidationErrorBase {
public:
    ChildrenComponentValidationError(const Engine::EngineObject& context, const Engine::Type& componentType);
};

// No live active object of the type anywhere: "Component of type {name} was
// not found", then " (called from {context name})" when there is a context,
// then ".".
class AnywhereComponentValidationError : public ComponentValidationErrorBase {
public:
    AnywhereComponentValidationError(const Engine::Type& componentType, const Engine::EngineObject* context);
};

}  // namespace Kestrow::Validation
