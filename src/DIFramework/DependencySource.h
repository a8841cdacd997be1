#pragma once

#include <cstdint>

namespace Kestrow::DIFramework {

// Where a resolver looks for a Construct parameter; flags, combined with |.
// 0 (no flag) is the actual source reported when nothing was found.
enum class DependencySource : std::int32_t {
    // The scene object that carries the component being injected.
    Local = 2,
    // The resolver's scene object and its active descendants.
    Children = 4,
    // The resolver's scene object and its active ancestors.
    Parent = 8,
    // The root containers of the global registry.
    Global = 16,
};

constexpr DependencySource operator|(DependencySource a, DependencySource b) {
    return static_cast<DependencySource>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr DependencySource operator&(DependencySource a, DependencySource b) {
    return static_cast<DependencySource>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

struct DependencySources {
    // The four sources together (30).
    static constexpr DependencySource All =
        DependencySource::Local | DependencySource::Children | DependencySource::Parent | DependencySource::Global;
    // No source: what a lookup that found nothing reports.
    static constexpr DependencySource None = static_cast<DependencySource>(0);
};

}  // namespace Kestrow::DIFramework
