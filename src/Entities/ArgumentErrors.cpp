/*
 * Builds and throws the argument errors; ThrowArgumentNull only supplies a fixed message, so the
 * parameter suffix is written in one place.
 */
#include "Entities/ArgumentErrors.h"

#include <stdexcept>
#include <string>

namespace Kestrow::Entities {

void ThrowArgumentNull(std::string_view parameter) { ThrowArgument("Value cannot be null.", parameter); }

void ThrowArgument(std::string_view message, std::string_view parameter) {
    throw std::invalid_argument(std::string(message) + " (Parameter '" + std::string(parameter) + "')");
}

}  // namespace Kestrow::Entities
