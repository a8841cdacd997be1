#pragma once

#include <string_view>

namespace Engine {
class EngineObject;
}

// The argument errors of the screen library:
//   std::invalid_argument "Value cannot be null. (Parameter 'transform')"
namespace Kestrow::UI {

[[noreturn]] void ThrowArgumentNull(std::string_view parameter);

// A plain object: null only.
inline void CheckNotNull(const void* value, std::string_view parameter) {
    if (value == nullptr) ThrowArgumentNull(parameter);
}

// An engine object: null or destroyed.
void CheckPresent(const Engine::EngineObject* value, std::string_view parameter);

// The engine object itself, once CheckPresent has passed.
template <class T>
T& RequirePresent(T* value, std::string_view parameter) {
    CheckPresent(value, parameter);
    return *value;
}

}  // namespace Kestrow::UI
