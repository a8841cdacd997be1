#pragma once

namespace Kestrow::DIFramework::Containers {

// Marks an object that containers never register. A component that
// implements it keeps every component of its scene object out of containers.
class IIgnoreByContainer {
public:
    virtual ~IIgnoreByContainer() = 0;
};

inline IIgnoreByContainer::~IIgnoreByContainer() = default;

}  // namespace Kestrow::DIFramework::Containers
