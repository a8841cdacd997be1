/*
 * Converts easing curves to their names and back through one table, in which a curve's numeric
 * value is its index.
 */
#include "Easing/Ease.h"

#include "Easing/UnknownEase.h"

#include <array>

namespace Kestrow::Easing {

namespace {

// Indexed by the curve's value.
constexpr std::array<std::string_view, EaseCount> Names = {
    "Linear",     "InSine",     "OutSine",    "InOutSine",
    "InQuad",     "OutQuad",    "InOutQuad",
    "InCubic",    "OutCubic",   "InOutCubic",
    "InQuart",    "OutQuart",   "InOutQuart",
    "InQuint",    "OutQuint",   "InOutQuint",
    "InExpo",     "OutExpo",    "InOutExpo",
    "InCirc",     "OutCirc",    "InOutCirc",
    "InBack",     "OutBack",    "InOutBack",
    "InElastic",  "OutElastic", "InOutElastic",
    "InBounce",   "OutBounce",  "InOutBounce",
};

} // namespace

std::string_view ToString(Ease ease)
{
    const auto value = static_cast<std::int32_t>(ease);
    // An enum can hold a value outside its named ones through a cast, so both ends are checked
    // before indexing.
    if (value < 0 || value >= EaseCount) {
        detail::ThrowUnknownEase(ease);
    }
    return Names[static_cast<std::size_t>(value)];
}

std::optional<Ease> EaseFromName(std::string_view name)
{
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // The match is exact, including case: "OutQuad" is found at index 5 and becomes the curve
        // of value 5, while "outquad" gives nullopt.
        if (Names[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

} // namespace Kestrow::Easing
