/*
 * Holds the error paths of calls made with object arguments: each function throws
 * std::invalid_argument with a readable message, and only the count check can return normally.
 */
#include "Engine/Reflection/Invocation.h"

namespace Engine::detail {

// The index counts from zero, so a wrong second argument is reported as argument 1.
void ThrowArgumentMismatch(const Type& expected, const Object& given, std::size_t index) {
    throw std::invalid_argument("argument " + std::to_string(index) + " is a " + given.GetType().FullName() +
                                ", not a " + expected.FullName());
}

void ThrowNotInvocable(const std::string& what) {
    throw std::invalid_argument(what + " takes a value-type or output parameter and cannot be called with objects");
}

void CheckArgumentCount(const std::string& what, std::size_t expected, std::size_t given) {
    if (expected != given) {
        throw std::invalid_argument(what + " takes " + std::to_string(expected) + " arguments, " +
                                    std::to_string(given) + " given");
    }
}

}  // namespace Engine::detail
