/*
 * Builds the missing-dependency error, putting the type's text form in the message and keeping a
 * pointer to the type.
 */
#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"

#include <string>

#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Exceptions {

DependencyNotRegisteredException::DependencyNotRegisteredException(const Engine::Type& type)
    : std::runtime_error("Dependency of type " + Engine::TextForm(type) + " is not registered."), _type(&type) {}

}  // namespace Kestrow::DIFramework::Exceptions
