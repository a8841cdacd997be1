#pragma once

#include <stdexcept>

namespace Engine {
class Object;
class Type;
}

namespace Kestrow::DIFramework::Exceptions {

// A container met a second object of a concrete type it already holds:
// "Dependency of type {0} is already registered: {1}."
class DependencyAlreadyRegistered : public std::runtime_error {
public:
    // Throws std::invalid_argument when `registeredDependency` is null.
    DependencyAlreadyRegistered(const Engine::Type& type, Engine::Object* registeredDependency);

    // The concrete type registered twice.
    const Engine::Type& Type() const { return *_type; }
    // The object registered first.
    Engine::Object* RegisteredDependency() const { return _registeredDependency; }

private:
    const Engine::Type* _type;
    Engine::Object* _registeredDependency;
};

}  // namespace Kestrow::DIFramework::Exceptions
