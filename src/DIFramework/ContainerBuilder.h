#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "DIFramework/Resolution/PocoInjection.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework {

// Collects the registrations of a container while it composes: existing
// objects, and types to instantiate through their injectable constructor with
// arguments from the builder's resolution function. Sorting puts every
// registration after those it needs. Objects the builder creates are its own
// until moved out with MoveCreatedObjectsTo.
class ContainerBuilder {
public:
    // One registration: an object or a type. A default value holds neither.
    class Dependency {
    public:
        Dependency() = default;
        explicit Dependency(Engine::Object* object) : _object(object) {}
        explicit Dependency(const Engine::Type& type) : _type(&type) {}

        Engine::Object* object() const { return _object; }
        const Engine::Type* type() const { return _type; }
        // The object's concrete type when there is an object, else the type.
        const Engine::Type* GetTypeOrObjectType() const;

        bool operator==(const Dependency&) const = default;
        std::size_t HashCode() const;

        // True when type1 has an injectable constructor with a parameter that
        // type2 is assignable to.
        static bool DependsOn(const Engine::Type& type1, const Engine::Type& type2);

    private:
        Engine::Object* _object = nullptr;
        const Engine::Type* _type = nullptr;
    };

    // Throws std::invalid_argument when the function is empty.
    explicit ContainerBuilder(Resolution::PocoInjection::ResolutionFunction resolutionFunction);
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;
    ~ContainerBuilder();

    // Registers an existing object; throws std::invalid_argument when null.
    ContainerBuilder& Register(Engine::Object* obj);
    // Registers a type to instantiate.
    template <class T>
    ContainerBuilder& Register() {
        _dependencies.emplace_back(Engine::TypeOf<T>());
        return *this;
    }

    int DependenciesCount() const { return static_cast<int>(_dependencies.size()); }
    // The registrations in their current order.
    const std::vector<Dependency>& Dependencies() const { return _dependencies; }

    // Orders the registrations so that each comes after the ones it needs;
    // independent ones end up in the reverse of their registration order.
    // False (order unchanged) when they form a loop. A dry run only checks.
    bool TrySortTopologically(bool dryRun);

    // The object of registration `index`; a type registration creates a new
    // instance on every call. Throws std::out_of_range for a bad index,
    // std::logic_error for a registration with neither object nor type, and
    // the errors of PocoInjection::CreateInstance.
    Engine::Object* GetOrCreateObject(int index);

    // Hands the instances created so far to `owner`.
    void MoveCreatedObjectsTo(std::vector<std::unique_ptr<Engine::Object>>& owner);

private:
    Resolution::PocoInjection::ResolutionFunction _resolutionFunction;
    std::vector<Dependency> _dependencies;
    std::vector<std::unique_ptr<Engine::Object>> _createdObjects;
};

}  // namespace Kestrow::DIFramework

template <>
struct std::hash<Kestrow::DIFramework::ContainerBuilder::Dependency> {
    std::size_t operator()(const Kestrow::DIFramework::ContainerBuilder::Dependency& dependency) const {
        return dependency.HashCode();
    }
};
