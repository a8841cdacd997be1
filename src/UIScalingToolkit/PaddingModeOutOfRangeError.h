#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Kestrow::UIScalingToolkit {

// The argument error for a padding mode outside SafeAreaSettings::PaddingMode:
// names the parameter "paddingMode" and carries the offending value. Its text is
// "Specified argument was out of the range of valid values. (Parameter 'paddingMode') Actual value was N.".
class PaddingModeOutOfRangeError : public std::out_of_range {
public:
    explicit PaddingModeOutOfRangeError(std::int32_t actualValue);

    std::string_view ParamName() const { return "paddingMode"; }
    std::int32_t ActualValue() const { return _actualValue; }

private:
    std::int32_t _actualValue;
};

}  // namespace Kestrow::UIScalingToolkit
