/*
 * Turns a missing argument into an exception that names the parameter.
 */
#include "UI/ArgumentErrors.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/EngineObject.h"

namespace Kestrow::UI {

void ThrowArgumentNull(std::string_view parameter) {
    throw std::invalid_argument("Value cannot be null. (Parameter '" + std::string(parameter) + "')");
}

void CheckPresent(const Engine::EngineObject* value, std::string_view parameter) {
    // A destroyed object can still have a non-null pointer, which a plain null test would let
    // through.
    if (Engine::IsAbsent(value)) ThrowArgumentNull(parameter);
}

}  // namespace Kestrow::UI
