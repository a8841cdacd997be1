#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace Engine {

// std::from_chars for integers and floating-point numbers alike. A standard
// library without the floating-point overloads (the browser build's libc++ 13)
// parses floats with strtod in the "C" locale, which the browser runtime
// always uses; the result reports the same errors as std::from_chars.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_integral_v<Number>) {
        return std::from_chars(first, last, value);
    } else {
        const std::string text(first, last);
        if (text.empty() || text.front() == ' ' || text.front() == '+' || text.front() == '\t') {
            return {first, std::errc::invalid_argument};
        }
        char* end = nullptr;
        errno = 0;
        const double parsed = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) return {first, std::errc::invalid_argument};
        const char* stopped = first + (end - text.c_str());
        const bool fits = !std::isfinite(parsed) || std::fabs(parsed) <= std::numeric_limits<Number>::max();
        if (errno == ERANGE || !fits) return {stopped, std::errc::result_out_of_range};
        value = static_cast<Number>(parsed);
        return {stopped, std::errc()};
    }
#endif
}

}  // namespace Engine
