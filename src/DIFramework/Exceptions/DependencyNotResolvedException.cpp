/*
 * Builds the error for a component's unresolved dependency, with the text composed up front.
 */
#include "DIFramework/Exceptions/DependencyNotResolvedException.h"

#include <string>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Exceptions {

namespace {
// The presence check must come first, since the text form dereferences the component. The finished
// message stays readable after the component is destroyed, when Component() gives nullptr.
std::string MessageFor(const Engine::ScriptedComponent* component, const Engine::Type& type) {
    CheckPresent(component, "component");
    return Engine::TextForm(*component) + ": did not resolve dependency of type " + Engine::TextForm(type) + ".";
}
}  // namespace

DependencyNotResolvedException::DependencyNotResolvedException(Engine::ScriptedComponent* component,
                                                               const Engine::Type& type)
    : std::runtime_error(MessageFor(component, type)), _type(&type), _component(component) {}

}  // namespace Kestrow::DIFramework::Exceptions
