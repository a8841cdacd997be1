/*
 * Computes eased progress as a pure function: GetValue clamps its input, and a switch picks the
 * closed formula of the curve, with small helpers for the powers and the bounce. An Out curve is
 * its In curve turned about the centre, 1 - In(1 - x), and an InOut curve joins two half-height
 * pieces that meet at 0.5. Nothing is stored, so calls are independent of each other.
 */
#include "Easing/EaseExtensions.h"

#include "Easing/UnknownEase.h"

#include <cmath>

namespace Kestrow::Easing {

namespace {

constexpr float Pi = 3.1415927f;
// Turns 10x into an angle that completes one wave per 0.3 of progress.
constexpr float ElasticStep = 2.0943952f;      // 2π / 3
constexpr float InOutElasticStep = 1.3962635f; // 2π / 4.5
// Enlarges the overshoot for InOutBack, whose halves are drawn at half height: 1.7 becomes 2.5925.
constexpr float BackInOutScale = 1.525f;

constexpr float Squared(float x) { return x * x; }
constexpr float Cubed(float x) { return x * x * x; }
constexpr float ToTheFourth(float x) { return Squared(Squared(x)); }
constexpr float ToTheFifth(float x) { return ToTheFourth(x) * x; }

// Four parabolas of equal steepness that meet at height 1, with low points rising from 0 to 0.75,
// 0.9375 and 0.984375. For x = 0.5 the second applies: 7.5625 * 0.04545^2 + 0.75 = 0.7656.
float OutBounce(float x)
{
    constexpr float n = 7.5625f;
    if (x < 0.36363637f) {
        return n * x * x;
    }
    if (x < 0.72727275f) {
        return n * Squared(x - 0.54545456f) + 0.75f;
    }
    if (x < 0.9090909f) {
        return n * Squared(x - 0.8181818f) + 0.9375f;
    }
    return n * Squared(x - 0.95454544f) + 0.984375f;
}

} // namespace

float EaseExtensions::GetValue(Ease ease, float t, float overshoot)
{
    // The circular curves rely on this clamp: x = 1.1 would take the root of 1 - 1.21. It also
    // makes the exact comparisons with 0 and 1 below catch overshooting input.
    const float x = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float s = overshoot;

    switch (ease) {
    case Ease::Linear:
        return x;
    case Ease::InSine:
        return 1.0f - std::cos(x * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(x * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * x) - 1.0f) / 2.0f;

    case Ease::InQuad:
        return Squared(x);
    case Ease::OutQuad:
        return 1.0f - Squared(1.0f - x);
    case Ease::InOutQuad:
        // The factor 2 is (2x)^2 / 2 multiplied out; the higher powers get 4, 8 and 16 the same
        // way. x = 0.25 gives 0.125 and x = 0.75 gives 0.875.
        return x < 0.5f ? 2.0f * Squared(x) : 1.0f - Squared(2.0f - 2.0f * x) / 2.0f;

    case Ease::InCubic:
        return Cubed(x);
    case Ease::OutCubic:
        return 1.0f - Cubed(1.0f - x);
    case Ease::InOutCubic:
        return x < 0.5f ? 4.0f * Cubed(x) : 1.0f - Cubed(2.0f - 2.0f * x) / 2.0f;

    case Ease::InQuart:
        return ToTheFourth(x);
    case Ease::OutQuart:
        return 1.0f - ToTheFourth(1.0f - x);
    case Ease::InOutQuart:
        return x < 0.5f ? 8.0f * ToTheFourth(x) : 1.0f - ToTheFourth(2.0f - 2.0f * x) / 2.0f;

    case Ease::InQuint:
        return ToTheFifth(x);
    case Ease::OutQuint:
        return 1.0f - ToTheFifth(1.0f - x);
    case Ease::InOutQuint:
        return x < 0.5f ? 16.0f * ToTheFifth(x) : 1.0f - ToTheFifth(2.0f - 2.0f * x) / 2.0f;

    // The exponential curves never reach their ends by formula (2^-10 is not 0), hence the explicit ends.
    case Ease::InExpo:
        return x == 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f);
    case Ease::OutExpo:
        return x == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * x);
    case Ease::InOutExpo:
        if (x == 0.0f || x == 1.0f) {
            return x;
        }
        return x < 0.5f ? std::exp2(20.0f * x - 10.0f) / 2.0f
                        : (2.0f - std::exp2(10.0f - 20.0f * x)) / 2.0f;

    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - Squared(x));
    case Ease::OutCirc:
        return std::sqrt(1.0f - Squared(x - 1.0f));
    case Ease::InOutCirc:
        return x < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * Squared(x))) / 2.0f
                        : (std::sqrt(1.0f - Squared(2.0f - 2.0f * x)) + 1.0f) / 2.0f;

    case Ease::InBack:
        // With a positive s the result is negative while x < s / (s + 1): for s = 1.7, x = 0.5
        // gives 0.3375 - 0.425 = -0.0875.
        return (s + 1.0f) * Cubed(x) - s * Squared(x);
    case Ease::OutBack:
        return 1.0f + (s + 1.0f) * Cubed(x - 1.0f) + s * Squared(x - 1.0f);
    case Ease::InOutBack: {
        const float s2 = BackInOutScale * s;
        if (x < 0.5f) {
            return Squared(2.0f * x) * ((s2 + 1.0f) * 2.0f * x - s2) / 2.0f;
        }
        const float u = 2.0f * x - 2.0f;
        return (Squared(u) * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }

    case Ease::InElastic:
        if (x == 0.0f || x == 1.0f) {
            return x;
        }
        return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * ElasticStep);
    case Ease::OutElastic:
        if (x == 0.0f || x == 1.0f) {
            return x;
        }
        return std::exp2(-10.0f * x) * std::sin((10.0f * x - 0.75f) * ElasticStep) + 1.0f;
    case Ease::InOutElastic: {
        if (x == 0.0f || x == 1.0f) {
            return x;
        }
        // The offset puts the sine at -1 for x = 0.5, where both halves below then give 0.5 and
        // join without a jump.
        const float wave = std::sin((20.0f * x - 11.125f) * InOutElasticStep);
        return x < 0.5f ? -std::exp2(20.0f * x - 10.0f) * wave / 2.0f
                        : std::exp2(10.0f - 20.0f * x) * wave / 2.0f + 1.0f;
    }

    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - x);
    case Ease::OutBounce:
        return OutBounce(x);
    case Ease::InOutBounce:
        return x < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * x)) / 2.0f
                        : (1.0f + OutBounce(2.0f * x - 1.0f)) / 2.0f;
    }
    // The switch has no default, so a value that matches no curve ends up here; the call does not
    // return.
    detail::ThrowUnknownEase(ease);
}

} // namespace Kestrow::Easing
