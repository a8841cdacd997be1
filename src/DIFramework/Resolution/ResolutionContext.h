#pragma once

#include <cstddef>
#include <functional>

namespace Engine {
class SceneObject;
class ScriptedComponent;
}  // namespace Engine

namespace Kestrow::DIFramework::Resolution {

// One parameter lookup of a pass: the resolver's scene object (where the
// Children and Parent searches start) and the component being injected
// (whose own scene object the Local search looks at). Borrowed pointers,
// valid for the lookup.
struct ResolutionContext {
    Engine::SceneObject* Resolver = nullptr;
    Engine::ScriptedComponent* Component = nullptr;

    bool operator==(const ResolutionContext&) const = default;
    // The scene object's hash times 397 (0 when absent), combined by
    // exclusive or with the component's hash when it is present.
    std::size_t HashCode() const;
};

}  // namespace Kestrow::DIFramework::Resolution

template <>
struct std::hash<Kestrow::DIFramework::Resolution::ResolutionContext> {
    std::size_t operator()(const Kestrow::DIFramework::Resolution::ResolutionContext& context) const {
        return context.HashCode();
    }
};
