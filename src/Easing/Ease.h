#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrow::Easing {

// The easing curves a tween can follow; values are stable (content and saved data refer to them).
enum class Ease : std::int32_t {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// Number of defined curves; every value in [0, EaseCount) is a curve.
inline constexpr std::int32_t EaseCount = 31;

// The curve's name as written in content ("OutQuad"). Throws UnknownEaseError for an unknown value.
std::string_view ToString(Ease ease);

// The curve with exactly this name (case-sensitive), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace Kestrow::Easing
