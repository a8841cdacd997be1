/*
 * Hashes the same four fields that equality compares, the dependency array by address; multiplying
 * before each mix makes the result depend on the order of the fields.
 */
#include "DIFramework/Reporting/ComponentResolutionData.h"

#include <functional>

#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::DIFramework::Reporting {

std::size_t ComponentResolutionData::HashCode() const {
    std::size_t hash = _component ? std::hash<std::int64_t>{}(_component->GetInstanceID()) : 0;
    hash = (hash * 397) ^ std::hash<int>{}(_depth);
    hash = (hash * 397) ^ (_injectable ? 1u : 0u);
    hash = (hash * 397) ^ (_dependencies ? std::hash<const void*>{}(_dependencies.get()) : 0);
    return hash;
}

}  // namespace Kestrow::DIFramework::Reporting
