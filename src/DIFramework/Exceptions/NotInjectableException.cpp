/*
 * Builds the error for a method that cannot be injected, naming component and method.
 */
#include "DIFramework/Exceptions/NotInjectableException.h"

#include "DIFramework/ArgumentErrors.h"

namespace Kestrow::DIFramework::Exceptions {

namespace {
std::string MessageFor(const Engine::ScriptedComponent* component, std::string_view constructorName) {
    CheckPresent(component, "component");
    return Engine::TextForm(*component) + "'s " + std::string(constructorName) + " method is not injectable.";
}
}  // namespace

// MessageFor checks the component before any member is set. The name is copied into a string, so
// the caller's view need not outlive the exception.
NotInjectableException::NotInjectableException(Engine::ScriptedComponent* component, std::string_view constructorName)
    : std::runtime_error(MessageFor(component, constructorName)),
      _component(component),
      _constructorName(constructorName) {}

}  // namespace Kestrow::DIFramework::Exceptions
