/*
 * Builds the framework's argument messages and throws them as standard exceptions, with the null
 * checks ending in ThrowArgumentNull.
 */
#include "DIFramework/ArgumentErrors.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/EngineObject.h"

namespace Kestrow::DIFramework {

namespace {
// Copies the views into strings because they cannot be joined to a string with +. "Bad" and "x"
// give "Bad (Parameter 'x')".
std::string WithParameter(std::string_view message, std::string_view parameter) {
    return std::string(message) + " (Parameter '" + std::string(parameter) + "')";
}
}  // namespace

void ThrowArgumentNull(std::string_view parameter) {
    throw std::invalid_argument(WithParameter("Value cannot be null.", parameter));
}

void ThrowArgument(std::string_view message, std::string_view parameter) {
    throw std::invalid_argument(WithParameter(message, parameter));
}

// Throws std::out_of_range, which a handler for std::invalid_argument does not catch.
void ThrowArgumentOutOfRange(std::string_view message, std::string_view parameter, std::int64_t actualValue) {
    throw std::out_of_range(WithParameter(message, parameter) + " Actual value was " + std::to_string(actualValue) +
                            ".");
}

void CheckPresent(const Engine::EngineObject* value, std::string_view parameter) {
    if (Engine::IsAbsent(value)) ThrowArgumentNull(parameter);
}

}  // namespace Kestrow::DIFramework
