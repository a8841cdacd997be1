/*
 * Builds the error for a value that is no known curve and offers a non-returning call that throws
 * it from an Ease.
 */
#include "Easing/UnknownEase.h"

#include <string>

namespace Kestrow::Easing {

UnknownEaseError::UnknownEaseError(std::int32_t actualValue)
    : std::out_of_range("Unknown ease function. (Parameter 'ease') Actual value was " + std::to_string(actualValue) +
                        "."),
      actualValue_(actualValue) {}

namespace detail {

void ThrowUnknownEase(Ease ease) { throw UnknownEaseError(static_cast<std::int32_t>(ease)); }

}  // namespace detail

}  // namespace Kestrow::Easing
