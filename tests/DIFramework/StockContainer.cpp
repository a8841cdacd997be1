/*
 * Implements a container that answers from a fixed list by a linear type search, and builds a
 * scene object pairing it with a root container. Both kinds of query share the search but have
 * separate counters, so a test can tell which one arrived.
 */
#include "StockContainer.h"

#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(DITests::StockContainer, "DITests.StockContainer")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>();

namespace DITests {

// The earliest match in list order wins. Entries are dereferenced, so none may be null.
Engine::Object* StockContainer::Find(const Engine::Type& type) const {
    for (Engine::Object* object : objects) {
        if (object->GetType().IsAssignableTo(type)) return object;
    }
    return nullptr;
}

bool StockContainer::TryResolve(const Engine::Type& type, Engine::Object*& dependency) {
    ++lookups;
    dependency = Find(type);
    return dependency != nullptr;
}

bool StockContainer::CanBeResolvedSafe(const Engine::Type& type) {
    ++safeChecks;
    return Find(type) != nullptr;
}

void StockContainer::GetAllRegisteredObjects(std::vector<Engine::Object*>& found) {
    found.insert(found.end(), objects.begin(), objects.end());
}

// The list is filled after both components are added, so a query during AddComponent would find it
// empty.
StockContainer& MakeStockedRoot(const std::string& name, std::vector<Engine::Object*> objects) {
    Engine::SceneObject& holder = Engine::SceneObject::Create(name);
    holder.AddComponent<Kestrow::DIFramework::RootDependencyContainer>();
    StockContainer& stock = holder.AddComponent<StockContainer>();
    stock.objects = std::move(objects);
    return stock;
}

}  // namespace DITests
