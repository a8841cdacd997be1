/*
 * Words the errors for a component that a search did not find. Three of the errors share
 * FormatMessage and differ in the ending that tells where the search went; the fourth has its own
 * wording, because its context is optional.
 */
#include "Validation/ComponentValidationErrors.h"

#include "Engine/Core/EngineObject.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::Validation {

namespace {

std::string AnywhereMessage(const Engine::Type& componentType, const Engine::EngineObject* context) {
    std::string message = "Component of type " + componentType.Name() + " was not found";
    // The test must come before name() is called; without a context the message just ends after
    // "was not found".
    if (!Engine::IsAbsent(context)) message += " (called from " + context->name() + ")";
    return message + ".";
}

}  // namespace

// Returns the sentence without its full stop, since each caller adds its own ending. The
// constructors call it before their base class exists, so it must not use the object's state.
std::string ComponentValidationErrorBase::FormatMessage(const Engine::EngineObject& context,
                                                        const Engine::Type& componentType) {
    return "Component of type " + componentType.Name() + " was not found in " + context.name();
}

ComponentValidationError::ComponentValidationError(const Engine::EngineObject& context,
                                                   const Engine::Type& componentType)
    : ComponentValidationErrorBase(FormatMessage(context, componentType) + ".") {}

// For a type named Button and a context named Menu the text reads "Component of type Button was
// not found in Menu nor in its parent."
ParentComponentValidationError::ParentComponentValidationError(const Engine::EngineObject& context,
                                                               const Engine::Type& componentType)
    : ComponentValidationErrorBase(FormatMessage(context, componentType) + " nor in its parent.") {}

ChildrenComponentValidationError::ChildrenComponentValidationError(const Engine::EngineObject& context,
                                                                   const Engine::Type& componentType)
    : ComponentValidationErrorBase(FormatMessage(context, componentType) + " nor in its children.") {}

// Context may be absent here, which is why it is a pointer and comes last, unlike in the other
// three.
AnywhereComponentValidationError::AnywhereComponentValidationError(const Engine::Type& componentType,
                                                                   const Engine::EngineObject* context)
    : ComponentValidationErrorBase(AnywhereMessage(componentType, context)) {}

}  // namespace Kestrow::Validation
