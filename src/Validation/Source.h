#pragma once

#include <cstdint>

namespace Kestrow::Validation {

// Where ResolveDependencies looks for a dependency field's value.
enum class Source : std::int32_t {
    // The context's own scene object (Require).
    Local = 0,
    // The context's scene object and its active ancestors (RequireInParent).
    FromParents = 1,
    // The context's scene object and its active descendants (RequireInChildren).
    FromChildren = 2,
    // Any live active engine object of the type (RequireAnywhere).
    Global = 3,
    // The subtree of the nearest anchor above the context (RequireFromAnchor).
    Anchor = 4,
};

}  // namespace Kestrow::Validation
