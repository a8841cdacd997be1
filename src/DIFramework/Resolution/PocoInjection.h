#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Object;
class ParameterInfo;
class Type;
}  // namespace Engine

namespace Kestrow::DIFramework::Resolution {

// Creation of plain objects (objects that are not engine objects) through
// their single injectable constructor, every constructor argument looked up
// by type. What is learnt about a type's constructors is remembered for the
// whole run, negative answers too. Main thread only.
class PocoInjection {
public:
    // Supplies a value for `type`: true with the object when it can.
    using ResolutionFunction = std::function<bool(const Engine::Type& type, Engine::Object*& object)>;

    PocoInjection() = delete;

    // True when the type is not an engine-object type.
    static bool IsPoco(const Engine::Type& type);
    // True when the type has an injectable constructor.
    static bool IsInjectable(const Engine::Type& type);
    // Of the type's public constructors in registration order, the one whose
    // parameters are all injectable, when there is exactly one.
    static bool TryGetInjectableConstructorParameters(const Engine::Type& type,
                                                      const std::vector<Engine::ParameterInfo>*& parameters);

    // A new instance through the injectable constructor, owned by the caller.
    // Throws std::invalid_argument "Type {0} does not have an injectable
    // constructor." and DependencyNotRegisteredException for a parameter the
    // function cannot supply; nothing is created then.
    static std::unique_ptr<Engine::Object> CreateInstance(const Engine::Type& type,
                                                          const ResolutionFunction& resolutionFunction);
};

}  // namespace Kestrow::DIFramework::Resolution
