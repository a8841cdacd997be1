/*
 * Gives the loop error its fixed text; it carries no further data.
 */
#include "DIFramework/Exceptions/DependencyLoopException.h"

namespace Kestrow::DIFramework::Exceptions {

DependencyLoopException::DependencyLoopException() : std::runtime_error("Dependency graph has a loop.") {}

}  // namespace Kestrow::DIFramework::Exceptions
