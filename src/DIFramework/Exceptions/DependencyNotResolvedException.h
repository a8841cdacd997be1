#pragma once

#include <stdexcept>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Engine {
class Type;
}

namespace Kestrow::DIFramework::Exceptions {

// A Construct parameter was found in none of the searched sources:
// "{0}: did not resolve dependency of type {1}."
class DependencyNotResolvedException : public std::runtime_error {
public:
    // Throws std::invalid_argument when the component is absent.
    DependencyNotResolvedException(Engine::ScriptedComponent* component, const Engine::Type& type);

    // The parameter type.
    const Engine::Type& Type() const { return *_type; }
    // The component being injected, or nullptr once it is destroyed.
    Engine::ScriptedComponent* Component() const { return _component.get(); }

private:
    const Engine::Type* _type;
    Engine::Ref<Engine::ScriptedComponent> _component;
};

}  // namespace Kestrow::DIFramework::Exceptions
