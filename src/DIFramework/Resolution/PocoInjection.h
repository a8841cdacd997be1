#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class ConstructorInfo;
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
    // That constructor, or nullptr.
    static const Engine::ConstructorInfo* FindInjectableConstructor(const Engine::Type& type);

    // A new instance, owned by the caller: from the type's baked
    // instantiation function when baked data is in use and one exists,
    // otherwise through the injectable constructor. Throws
    // std::invalid_argument "Type {0} does not have an injectable
    // constructor." and DependencyNotRegisteredException for a parameter the
    // function cannot supply; nothing is created then.
    static std::unique_ptr<Engine::Object> CreateInstance(const Engine::Type& type,
                                                          const ResolutionFunction& resolutionFunction);

    // The baked step of CreateInstance: when baked data is in use and a baked
    // instantiation function exists for the type, its instance and true;
    // otherwise an empty instance and false. A parameter the function cannot
    // supply raises DependencyNotRegisteredException.
    static bool TryInstantiateViaBakedData(const Engine::Type& type, const ResolutionFunction& resolutionFunction,
                                           std::unique_ptr<Engine::Object>& instance);
};

}  // namespace Kestrow::DIFramework::Resolution
