/*
 * Builds the exception text around the offending number and keeps that number for ActualValue; a
 * mode of 7 ends the text with "Actual value was 7.".
 */
#include "UIScalingToolkit/PaddingModeOutOfRangeError.h"

#include <string>

namespace Kestrow::UIScalingToolkit {

PaddingModeOutOfRangeError::PaddingModeOutOfRangeError(std::int32_t actualValue)
    : std::out_of_range(
          "Specified argument was out of the range of valid values. (Parameter 'paddingMode') Actual value was " +
          std::to_string(actualValue) + "."),
      _actualValue(actualValue) {}

}  // namespace Kestrow::UIScalingToolkit
