#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Kestrow::FSA::detail {

// The argument error for a missing parameter: "Value cannot be null. (Parameter 'name')".
[[noreturn]] inline void ThrowArgumentNull(std::string_view parameter) {
    throw std::invalid_argument("Value cannot be null. (Parameter '" + std::string(parameter) + "')");
}

}  // namespace Kestrow::FSA::detail
