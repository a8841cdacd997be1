#include "Engine/Rendering/ImageBlit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::detail {
namespace {

// a * b / 255, rounded.
inline std::uint32_t Scale(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

}  // namespace

void BlitImage(std::uint8_t* pixels, int pitch, int width, int height, const Image2D& image, const TargetRect& rect,
               Color32 tint, bool opaque) {
    if (image.width <= 0 || image.height <= 0 || !(rect.width > 0) || !(rect.height > 0)) return;
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        return;
    }
    // The pixels whose centres fall inside the rectangle, within the picture.
    auto index = [](float value, int limit) {
        return static_cast<int>(std::clamp(std::ceil(value - 0.5f), 0.0f, static_cast<float>(limit)));
    };
    const int x0 = index(rect.x, width);
    const int x1 = index(rect.x + rect.width, width);
    const int y0 = index(rect.y, height);
    const int y1 = index(rect.y + rect.height, height);
    if (x0 >= x1 || y0 >= y1) return;
    const double texelsPerPixelX = image.width / static_cast<double>(rect.width);
    const double texelsPerPixelY = image.height / static_cast<double>(rect.height);
    // Texel columns in 16.16 fixed point, stepped along the row.
    const auto firstU = static_cast<std::int64_t>(((x0 + 0.5) - rect.x) * texelsPerPixelX * 65536.0);
    const auto stepU = static_cast<std::int64_t>(texelsPerPixelX * 65536.0);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    for (int y = y0; y < y1; ++y) {
        const int v = std::min(image.height - 1, static_cast<int>(((y + 0.5) - rect.y) * texelsPerPixelY));
        const Color32* texels = &image.pixels[static_cast<std::size_t>(v) * static_cast<std::size_t>(image.width)];
        std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x0) * 4;
        std::int64_t u = firstU;
        for (int x = x0; x < x1; ++x, out += 4, u += stepU) {
            const Color32 texel = texels[std::min<std::int64_t>(image.width - 1, u >> 16)];
            std::uint32_t r = texel.r;
            std::uint32_t g = texel.g;
            std::uint32_t b = texel.b;
            std::uint32_t a = texel.a;
            if (tinted) {
                r = Scale(r, tint.r);
                g = Scale(g, tint.g);
                b = Scale(b, tint.b);
                a = Scale(a, tint.a);
            }
            if (opaque) {
                out[0] = static_cast<std::uint8_t>(r);
                out[1] = static_cast<std::uint8_t>(g);
                out[2] = static_cast<std::uint8_t>(b);
                out[3] = 255;
            } else if (a != 0) {
                const std::uint32_t keep = 255 - a;
                out[0] = static_cast<std::uint8_t>(Scale(r, a) + Scale(out[0], keep));
                out[1] = static_cast<std::uint8_t>(Scale(g, a) + Scale(out[1], keep));
                out[2] = static_cast<std::uint8_t>(Scale(b, a) + Scale(out[2], keep));
                out[3] = static_cast<std::uint8_t>(a + Scale(out[3], keep));
            }
        }
    }
}

}  // namespace Engine::detail
