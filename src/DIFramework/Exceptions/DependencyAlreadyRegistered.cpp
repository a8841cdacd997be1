/*
 * Builds the error for a second registration of a type, naming both the type and the object
 * already held.
 */
#include "DIFramework/Exceptions/DependencyAlreadyRegistered.h"

#include <string>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Exceptions {

namespace {
// Runs while the base class is being initialised, so a null object is rejected before it is
// dereferenced for the text and before any exception object exists.
std::string MessageFor(const Engine::Type& type, const Engine::Object* registeredDependency) {
    CheckNotNull(registeredDependency, "registeredDependency");
    return "Dependency of type " + Engine::TextForm(type) + " is already registered: " +
           Engine::TextForm(*registeredDependency) + ".";
}
}  // namespace

DependencyAlreadyRegistered::DependencyAlreadyRegistered(const Engine::Type& type,
                                                         Engine::Object* registeredDependency)
    : std::runtime_error(MessageFor(type, registeredDependency)),
      _type(&type),
      _registeredDependency(registeredDependency) {}

}  // namespace Kestrow::DIFramework::Exceptions
