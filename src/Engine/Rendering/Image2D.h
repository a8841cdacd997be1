#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color32.h"

namespace Engine {

// A picture in memory: rows of RGBA pixels, the first row at the top.
// Backends upload it on first use and again whenever `version` changes.
struct Image2D {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    std::uint32_t version = 0;
};

}  // namespace Engine
