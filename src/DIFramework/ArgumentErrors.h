#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {
class EngineObject;
}

// The argument errors of the injection framework, in one format everywhere:
//   std::invalid_argument "Value cannot be null. (Parameter 'type')"
//   std::out_of_range     "Index cannot be negative. (Parameter 'index') Actual value was -1."
// Parameters passed by C++ reference cannot be null and are not checked.
namespace Kestrow::DIFramework {

[[noreturn]] void ThrowArgumentNull(std::string_view parameter);
// std::invalid_argument "<message> (Parameter '<parameter>')".
[[noreturn]] void ThrowArgument(std::string_view message, std::string_view parameter);
[[noreturn]] void ThrowArgumentOutOfRange(std::string_view message, std::string_view parameter,
                                          std::int64_t actualValue);

// A plain object reference: null only.
inline void CheckNotNull(const void* value, std::string_view parameter) {
    if (value == nullptr) ThrowArgumentNull(parameter);
}

// An engine object: null or destroyed.
void CheckPresent(const Engine::EngineObject* value, std::string_view parameter);

// A callback: an empty function counts as null.
template <class Signature>
void CheckNotEmpty(const std::function<Signature>& callback, std::string_view parameter) {
    if (!callback) ThrowArgumentNull(parameter);
}

}  // namespace Kestrow::DIFramework
