#pragma once

#include <cstdint>

namespace Engine::detail {

// A corner of a triangle in target pixels (origin at the top left, y down)
// with its colour in 0..255 per channel.
struct RasterVertex {
    float x;
    float y;
    float r;
    float g;
    float b;
    float a;
};

// Fills triangles straight into an RGBA picture in memory, with colours
// interpolated across each triangle, blended over what is there where they
// are not opaque (SDL's own software triangles allocate a surface per
// triangle). A pixel is covered when its centre is inside; a centre on an edge
// belongs to the triangle on the edge's top or left side only, so triangles
// that share an edge cover each pixel once.
class TriangleRasterizer {
public:
    TriangleRasterizer(std::uint8_t* pixels, int pitch, int width, int height)
        : pixels_(pixels), pitch_(pitch), width_(width), height_(height) {}

    void Fill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);

private:
    std::uint8_t* pixels_;
    int pitch_;
    int width_;
    int height_;
};

}  // namespace Engine::detail
