#pragma once

#include "Easing/Ease.h"

namespace Kestrow::Easing::detail {

// Throws std::out_of_range naming the parameter "ease" and the offending value.
[[noreturn]] void ThrowUnknownEase(Ease ease);

} // namespace Kestrow::Easing::detail
