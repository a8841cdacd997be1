#pragma once

#include <memory>
#include <vector>

#include "DIFramework/DependencySource.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {
class Object;
class SceneObject;
}  // namespace Engine

namespace Kestrow::DIFramework {

// The framework's services for code: inject a scene object, look a type up
// in the root containers, create a plain object with constructor injection,
// list everything registered.
class Di {
public:
    Di() = delete;

    // The roots of the global registry, most recently enabled first.
    static bool TryResolveGlobally(const Engine::Type& type, Engine::Object*& result);
    template <class T>
    static bool TryResolveGlobally(T*& result) {
        Engine::Object* found = nullptr;
        const bool resolved = TryResolveGlobally(Engine::TypeOf<T>(), found);
        result = resolved ? static_cast<T*>(Engine::TypeOf<T>().Cast(found)) : nullptr;
        return resolved;
    }

    // Whether any live active root could provide the type, without
    // initialising anything.
    static bool CanBeResolvedGloballySafe(const Engine::Type& type);
    template <class T>
    static bool CanBeResolvedGloballySafe() {
        return CanBeResolvedGloballySafe(Engine::TypeOf<T>());
    }

    // Every object of every root in the registry, first enabled first, each once.
    static std::vector<Engine::Object*> GetAllRegisteredObjects();

    // A new plain object, owned by the caller, through its injectable
    // constructor, every parameter looked up in the root containers. Throws
    // std::invalid_argument "{0} is abstract and thus cannot be
    // instantiated." (before any lookup) and the errors of plain-object
    // instantiation.
    static std::unique_ptr<Engine::Object> Create(const Engine::Type& type);
    template <class T>
    static std::unique_ptr<T> Create() {
        std::unique_ptr<Engine::Object> made = Create(Engine::TypeOf<T>());
        return std::unique_ptr<T>(static_cast<T*>(Engine::TypeOf<T>().Cast(made.release())));
    }

    // Runs a resolution pass over the scene object's subtree with the given
    // sources; the worker goes back to the pool also when the pass fails.
    // Throws std::invalid_argument when the scene object is absent.
    static void Inject(Engine::SceneObject* sceneObject, DependencySource sources = DependencySources::All);
};

}  // namespace Kestrow::DIFramework
