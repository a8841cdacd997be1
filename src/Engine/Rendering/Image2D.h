#pragma once

#include <algorithm>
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

    // Whether every pixel is opaque: worked out once per version (and size),
    // as backends upload it.
    bool Opaque() const {
        if (!opaqueKnown_ || opaqueVersion_ != version || opaqueCount_ != pixels.size()) {
            opaque_ = std::all_of(pixels.begin(), pixels.end(), [](const Color32& pixel) { return pixel.a == 255; });
            opaqueVersion_ = version;
            opaqueCount_ = pixels.size();
            opaqueKnown_ = true;
        }
        return opaque_;
    }

    // What Opaque() worked out, and for which version and size.
    mutable std::size_t opaqueCount_ = 0;
    mutable std::uint32_t opaqueVersion_ = 0;
    mutable bool opaqueKnown_ = false;
    mutable bool opaque_ = false;
};

}  // namespace Engine
