/*
 * Hashes a lookup context from the instance ids of its two engine objects, matching its memberwise
 * equality.
 */
#include "DIFramework/Resolution/ResolutionContext.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::DIFramework::Resolution {

namespace {
std::size_t HashOf(const Engine::EngineObject* object) {
    // An absent object is not asked for its id.
    return Engine::IsAbsent(object) ? 0 : std::hash<std::int64_t>{}(object->GetInstanceID());
}
}  // namespace

std::size_t ResolutionContext::HashCode() const {
    std::size_t hash = HashOf(Resolver) * 397;
    if (!Engine::IsAbsent(Component)) hash ^= HashOf(Component);
    return hash;
}

}  // namespace Kestrow::DIFramework::Resolution
