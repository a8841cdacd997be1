#include "Easing/UnknownEase.h"

#include <stdexcept>
#include <string>

namespace Kestrow::Easing::detail {

void ThrowUnknownEase(Ease ease)
{
    throw std::out_of_range("Unknown ease function. (Parameter 'ease') Actual value was "
                            + std::to_string(static_cast<std::int32_t>(ease)) + ".");
}

} // namespace Kestrow::Easing::detail
