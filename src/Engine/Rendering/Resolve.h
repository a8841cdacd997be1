#pragma once

// Averaging a supersampled RGBA picture down to its frame: each frame pixel
// is the mean of its s x s samples, rounded half up, opaque. Both forms give
// the same bytes.
#include <cstdint>

#include "Engine/Math/Color32.h"

namespace Engine::detail {

// Any factor `s` from 1 to 4, one pixel at a time.
void ResolveScalar(const std::uint8_t* source, int pitch, int s, Color32* out, int width, int height);
// The factor 2, several pixels at a time (SSE2 where the machine has it).
void Resolve2x2(const std::uint8_t* source, int pitch, Color32* out, int width, int height);

}  // namespace Engine::detail
