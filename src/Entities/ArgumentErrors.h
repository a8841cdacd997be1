#pragma once

#include <string_view>

// The argument errors of the entity, spawning and effect libraries:
//   std::invalid_argument "Value cannot be null. (Parameter 'entity')"
//   std::invalid_argument "<message> (Parameter '<parameter>')"
// Parameters passed by C++ reference cannot be null and are not checked.
namespace Kestrow::Entities {

[[noreturn]] void ThrowArgumentNull(std::string_view parameter);
[[noreturn]] void ThrowArgument(std::string_view message, std::string_view parameter);

}  // namespace Kestrow::Entities
