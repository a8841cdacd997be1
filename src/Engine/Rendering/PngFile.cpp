/*
 * Checks that an image's pixel count matches its size, then has stb_image_write encode it, turning
 * either failure into an exception that names the file.
 */
#include "Engine/Rendering/PngFile.h"

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {

void PngFile::Write(const Image2D& image, const std::filesystem::path& file) {
    // Widened before multiplying: 50000 x 50000 would overflow a 32-bit int.
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        throw std::runtime_error("Screenshot " + file.string() + ": there is no picture to write");
    }
    static_assert(sizeof(Color32) == 4, "pixels must be packed RGBA bytes");
    if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
        throw std::runtime_error("Screenshot " + file.string() + ": the file cannot be written");
    }
}

}  // namespace Engine
