#pragma once

#include <vector>

namespace Engine {
class Object;
class Type;
}  // namespace Engine

namespace Kestrow::DIFramework {

// A source of registered objects, looked up by type.
class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    // A registered object assignable to `type`; may initialise the container
    // on first use.
    virtual bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) = 0;
    // Whether TryResolve would find something, without creating,
    // initialising or caching anything.
    virtual bool CanBeResolvedSafe(const Engine::Type& type) = 0;
    // Appends every registered object.
    virtual void GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) = 0;
};

}  // namespace Kestrow::DIFramework
