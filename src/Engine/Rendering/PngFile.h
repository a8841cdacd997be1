#pragma once

#include <filesystem>

#include "Engine/Rendering/Image2D.h"

namespace Engine {

class PngFile {
public:
    // Writes the image as a PNG file (RGBA). Throws std::runtime_error naming
    // the file when it cannot be written or the image is empty.
    static void Write(const Image2D& image, const std::filesystem::path& file);
};

}  // namespace Engine
