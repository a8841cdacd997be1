#pragma once

namespace Kestrow::DIFramework {

// A component that prepares itself on demand; root containers call it on the
// components of a dependency's scene object before handing the dependency out.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    // Does the initialisation unless it has been done.
    virtual void EnsureInitialized() = 0;
};

}  // namespace Kestrow::DIFramework
