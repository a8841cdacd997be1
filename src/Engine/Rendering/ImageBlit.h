#pragma once

#include <cstdint>

#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Image2D.h"

namespace Engine::detail {

// An upright rectangle in target pixels (origin at the top left, y down).
struct TargetRect {
    float x;
    float y;
    float width;
    float height;
};

// Draws the whole of `image` stretched over `rect` straight into an RGBA
// picture in memory, each texel multiplied by `tint` and blended over what is
// there (copied when `opaque`: every texel and the tint opaque). Each pixel
// whose centre is inside takes its nearest texel; whatever falls outside the
// picture is left out, without allocating.
void BlitImage(std::uint8_t* pixels, int pitch, int width, int height, const Image2D& image, const TargetRect& rect,
               Color32 tint, bool opaque);

}  // namespace Engine::detail
