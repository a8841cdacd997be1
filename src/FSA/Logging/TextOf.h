#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kestrow::FSA::Logging {

// The text form of a trigger value in log lines: strings as they are, a type's
// own ToString(), through a pointer (a missing one is empty text), enums as
// their number, anything else that can be streamed as streamed.
template <class V>
std::string TextOf(const V& value) {
    if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<V>) {
        return value == nullptr ? std::string() : TextOf(*value);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    } else {
        static_assert(requires(std::ostream& stream) { stream << value; },
                      "give the trigger type a ToString() or an operator<<");
        std::ostringstream text;
        text << value;
        return text.str();
    }
}

}  // namespace Kestrow::FSA::Logging
