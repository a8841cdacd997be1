#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "Easing/Ease.h"

namespace Kestrow::Easing {

// The argument error for a value outside the Ease curves: names the parameter
// "ease" and carries the offending value. Its text is
// "Unknown ease function. (Parameter 'ease') Actual value was N.".
class UnknownEaseError : public std::out_of_range {
public:
    explicit UnknownEaseError(std::int32_t actualValue);

    std::string_view ParamName() const { return "ease"; }
    std::int32_t ActualValue() const { return actualValue_; }

private:
    std::int32_t actualValue_;
};

namespace detail {

// Throws UnknownEaseError for `ease`.
[[noreturn]] void ThrowUnknownEase(Ease ease);

}  // namespace detail

}  // namespace Kestrow::Easing
