/*
 * Turns a list of registrations into objects in dependency order. Register fills the list,
 * TrySortTopologically rewrites it by matching constructor parameters against the registered
 * types, and GetOrCreateObject serves it by index. Sort before creating anything when the
 * resolution function draws on objects served earlier; sorting also changes which registration an
 * index means. Created instances gather here until MoveCreatedObjectsTo passes them on.
 */
#include "DIFramework/ContainerBuilder.h"

#include <stdexcept>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Pooling/PooledList.h"
#include "DIFramework/Sorting/TopologicalSorting.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework {

using Resolution::PocoInjection;

namespace {
[[noreturn]] void ThrowNeitherObjectNorType() {
    throw std::logic_error("Invalid state: either object or type should be not null.");
}
}  // namespace

const Engine::Type* ContainerBuilder::Dependency::GetTypeOrObjectType() const {
    return _object != nullptr ? &_object->GetType() : _type;
}

std::size_t ContainerBuilder::Dependency::HashCode() const {
    const std::hash<const void*> identity;
    // Hashes addresses, in line with operator==, which compares the two pointers and not the
    // objects behind them. A value with neither hashes to 0.
    std::size_t hash = _object != nullptr ? identity(_object) * 397 : 0;
    if (_type != nullptr) hash ^= identity(_type);
    return hash;
}

bool ContainerBuilder::Dependency::DependsOn(const Engine::Type& type1, const Engine::Type& type2) {
    const std::vector<Engine::ParameterInfo>* parameters = nullptr;
    if (!PocoInjection::TryGetInjectableConstructorParameters(type1, parameters)) return false;
    for (const Engine::ParameterInfo& parameter : *parameters) {
        // One matching parameter is enough. A parameter of a base type or interface makes type1
        // depend on every registration assignable to it, not just on one.
        if (type2.IsAssignableTo(parameter.ParameterType())) return true;
    }
    return false;
}

ContainerBuilder::ContainerBuilder(PocoInjection::ResolutionFunction resolutionFunction)
    : _resolutionFunction(std::move(resolutionFunction)) {
    CheckNotEmpty(_resolutionFunction, "resolutionFunction");
}

ContainerBuilder::~ContainerBuilder() = default;

ContainerBuilder& ContainerBuilder::Register(Engine::Object* obj) {
    CheckNotNull(obj, "obj");
    _dependencies.emplace_back(obj);
    return *this;
}

bool ContainerBuilder::TrySortTopologically(bool dryRun) {
    const int count = DependenciesCount();
    Pooling::PooledList<const Engine::Type*> types;
    for (const Dependency& dependency : _dependencies) {
        const Engine::Type* type = dependency.GetTypeOrObjectType();
        if (type == nullptr) ThrowNeitherObjectNorType();
        types->push_back(type);
    }

    // An edge from j to k: registration k needs registration j.
    Pooling::PooledList<std::vector<int>*> graph;
    // The neighbour lists go back to their pool however the sort ends.
    struct ReturnNeighbourLists {
        // Refers to the vector inside graph, so the guard must be declared after graph: it is then
        // destroyed first, while the pointers are still there to return.
        std::vector<std::vector<int>*>& lists;
        ~ReturnNeighbourLists() {
            for (std::vector<int>* list : lists) Pooling::ListPool<int>::Return(list);
        }
    } returnNeighbourLists{*graph};
    for (int j = 0; j < count; ++j) {
        graph->push_back(Pooling::ListPool<int>::Rent());
        // The case k == j is not skipped, so a type whose constructor accepts its own type gets an
        // edge to itself.
        for (int k = 0; k < count; ++k) {
            if (Dependency::DependsOn(*(*types)[k], *(*types)[j])) graph->back()->push_back(k);
        }
    }

    Pooling::PooledList<int> finished;
    bool loop = false;
    Sorting::TopologicalSorting::Sort(*graph, count, *finished, loop);
    if (loop) return false;
    if (!dryRun) {
        // Dependents finish first, so the finish order is read backwards: if 0 needs 1, graph[1]
        // is {0}, 0 finishes before 1, and the new order is 1, 0. A separate list is needed
        // because writing straight into _dependencies would overwrite entries still to be read.
        Pooling::PooledList<Dependency> sorted;
        for (auto node = finished->rbegin(); node != finished->rend(); ++node) sorted->push_back(_dependencies[*node]);
        _dependencies.assign(sorted->begin(), sorted->end());
    }
    return true;
}

Engine::Object* ContainerBuilder::GetOrCreateObject(int index) {
    if (index < 0 || index >= DependenciesCount()) {
        ThrowArgumentOutOfRange("Index was out of range.", "index", index);
    }
    const Dependency& dependency = _dependencies[static_cast<std::size_t>(index)];
    if (dependency.object() != nullptr) return dependency.object();
    if (dependency.type() == nullptr) ThrowNeitherObjectNorType();
    // When the vector grows it moves the unique_ptr, not the instance, so pointers returned
    // earlier stay valid.
    _createdObjects.push_back(PocoInjection::CreateInstance(*dependency.type(), _resolutionFunction));
    return _createdObjects.back().get();
}

void ContainerBuilder::MoveCreatedObjectsTo(std::vector<std::unique_ptr<Engine::Object>>& owner) {
    for (auto& created : _createdObjects) owner.push_back(std::move(created));
    // Moving leaves null pointers behind; without this, a second call would hand those over too.
    _createdObjects.clear();
}

}  // namespace Kestrow::DIFramework
