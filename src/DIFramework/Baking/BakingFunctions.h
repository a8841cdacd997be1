#pragma once

#include <functional>
#include <memory>

namespace Engine {
class Object;
class ScriptedComponent;
class Type;
}  // namespace Engine

namespace Kestrow::DIFramework::Baking {

// The value for a Construct parameter of `type` of `component`; throws when
// there is none.
using ResolutionFunction = std::function<Engine::Object*(Engine::ScriptedComponent& component, const Engine::Type& type)>;

// Injects one component of the function's type.
using InjectionFunction =
    std::function<void(Engine::ScriptedComponent& component, const ResolutionFunction& resolutionFunction)>;

// The value for a constructor parameter of `type`; throws when there is none.
using PocoResolutionFunction = std::function<Engine::Object*(const Engine::Type& type)>;

// Creates one instance of the function's type, owned by the caller.
using PocoInstantiationFunction =
    std::function<std::unique_ptr<Engine::Object>(const PocoResolutionFunction& resolutionFunction)>;

}  // namespace Kestrow::DIFramework::Baking
