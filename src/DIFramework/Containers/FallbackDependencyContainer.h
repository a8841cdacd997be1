#pragma once

#include <vector>

#include "DIFramework/IDependencyContainer.h"
#include "DIFramework/TypedCache.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::DIFramework::Containers {

// Registers nothing in advance: on demand it searches the live active engine
// objects of the requested type and keeps what it found. Interfaces and plain
// types are never found.
class FallbackDependencyContainer : public Engine::ScriptedComponent, public IDependencyContainer {
public:
    bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) override;
    bool CanBeResolvedSafe(const Engine::Type& type) override;
    // Adds nothing: the container holds no registrations of its own.
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) override;

private:
    static Engine::Object* Search(const Engine::Type& type);

    TypedCache _cache;
};

}  // namespace Kestrow::DIFramework::Containers
