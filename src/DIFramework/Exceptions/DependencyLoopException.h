#pragma once

#include <stdexcept>

namespace Kestrow::DIFramework::Exceptions {

// The registrations of a container depend on one another in a circle:
// "Dependency graph has a loop."
class DependencyLoopException : public std::runtime_error {
public:
    DependencyLoopException();
};

}  // namespace Kestrow::DIFramework::Exceptions
