/*
 * Quantises float colours to bytes, clamping before the cast so that 2.0 gives 255; 0.5 becomes
 * 127.5 and rounds to 128.
 */
#include "Engine/Math/Color32.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

} // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

} // namespace Engine
