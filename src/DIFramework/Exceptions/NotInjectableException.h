#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::DIFramework::Exceptions {

// A construct method has a parameter that cannot be injected (a value type,
// or passed as output, input reference or reference):
// "{0}'s {1} method is not injectable."
class NotInjectableException : public std::runtime_error {
public:
    // Throws std::invalid_argument when the component is absent.
    NotInjectableException(Engine::ScriptedComponent* component, std::string_view constructorName);

    // The component being injected, or nullptr once it is destroyed.
    Engine::ScriptedComponent* Component() const { return _component.get(); }
    // The method's name ("Construct").
    const std::string& ConstructorName() const { return _constructorName; }

private:
    Engine::Ref<Engine::ScriptedComponent> _component;
    std::string _constructorName;
};

}  // namespace Kestrow::DIFramework::Exceptions
