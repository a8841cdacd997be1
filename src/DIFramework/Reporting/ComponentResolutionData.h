#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DIFramework/DependencySource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Engine {
class Type;
}

namespace Kestrow::DIFramework::Reporting {

// What a report found for one component: its depth below the resolver's
// object, whether its type is injectable, and for each distinct Construct
// parameter type the source a safe check would take it from (empty when it
// cannot be supplied). Immutable; the dependency array is shared and
// compared by identity.
class ComponentResolutionData {
public:
    using Dependency = std::pair<const Engine::Type*, std::optional<DependencySource>>;
    using Dependencies = std::shared_ptr<const std::vector<Dependency>>;

    ComponentResolutionData(Engine::ScriptedComponent* component, int depth, bool injectable,
                            Dependencies dependencies)
        : _component(component), _depth(depth), _injectable(injectable), _dependencies(std::move(dependencies)) {}

    // The component, or nullptr once it is destroyed.
    Engine::ScriptedComponent* Component() const { return _component.get(); }
    int Depth() const { return _depth; }
    bool Injectable() const { return _injectable; }
    const Dependencies& GetDependencies() const { return _dependencies; }

    bool operator==(const ComponentResolutionData&) const = default;
    // The component's hash (0 when absent); then for the depth, the
    // injectability (1 or 0) and the array's hash (0 when null) in turn:
    // times 397, exclusive or.
    std::size_t HashCode() const;

private:
    Engine::Ref<Engine::ScriptedComponent> _component;
    int _depth;
    bool _injectable;
    Dependencies _dependencies;
};

}  // namespace Kestrow::DIFramework::Reporting

template <>
struct std::hash<Kestrow::DIFramework::Reporting::ComponentResolutionData> {
    std::size_t operator()(const Kestrow::DIFramework::Reporting::ComponentResolutionData& data) const {
        return data.HashCode();
    }
};
