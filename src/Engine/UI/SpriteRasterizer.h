#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Image2D.h"
#include "Engine/UI/SpriteShape.h"

namespace Engine {

// Draws a sprite recipe into pixels, anti-aliased: `fill` inside the shape,
// `outline` in a band of `outlineWidth` pixels along its edge, transparent
// outside. Throws std::invalid_argument for a size outside 1 to 2048 pixels.
Image2D RasterizeSprite(const SpriteRecipe& recipe, const Color& fill, const Color& outline, float outlineWidth);

}  // namespace Engine
