#pragma once

#include <stdexcept>

namespace Engine {
class Type;
}

namespace Kestrow::DIFramework::Exceptions {

// A constructor parameter of a plain object could not be supplied:
// "Dependency of type {0} is not registered."
class DependencyNotRegisteredException : public std::runtime_error {
public:
    explicit DependencyNotRegisteredException(const Engine::Type& type);

    // The type that was not found.
    const Engine::Type& Type() const { return *_type; }

private:
    const Engine::Type* _type;
};

}  // namespace Kestrow::DIFramework::Exceptions
