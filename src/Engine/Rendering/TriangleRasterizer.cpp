#include "Engine/Rendering/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::detail {
namespace {

// The edge from `from` to `to` as E(x, y) = A x + B y + C, positive inside a
// triangle wound clockwise on screen (y down).
struct Edge {
    float A;
    float B;
    float C;
    bool topLeft;  // a centre exactly on it counts as inside

    Edge(const RasterVertex& from, const RasterVertex& to)
        : A(from.y - to.y), B(to.x - from.x), C(from.x * to.y - from.y * to.x),
          topLeft((A == 0 && B > 0) || A > 0) {}

    float At(float x, float y) const { return A * x + B * y + C; }
    bool Covers(float value) const { return value > 0 || (value == 0 && topLeft); }
};

// A pixel index from a coordinate, kept inside [low, high] (coordinates far
// off the picture must not overflow the conversion).
int PixelIndex(float value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

}  // namespace

void TriangleRasterizer::Fill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    const RasterVertex* v[3] = {&a, &b, &c};
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 0) || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    // Edge i faces corner i: its value over the area is corner i's weight.
    const Edge edges[3] = {Edge(*v[1], *v[2]), Edge(*v[2], *v[0]), Edge(*v[0], *v[1])};
    const float left = std::min({a.x, b.x, c.x});
    const float right = std::max({a.x, b.x, c.x});
    const float top = std::min({a.y, b.y, c.y});
    const float bottom = std::max({a.y, b.y, c.y});
    if (right < 0 || bottom < 0 || left > static_cast<float>(width_) || top > static_cast<float>(height_)) return;
    const int x0 = PixelIndex(std::floor(left), 0, width_ - 1);
    const int x1 = PixelIndex(std::ceil(right), 0, width_ - 1);
    const int y0 = PixelIndex(std::floor(top), 0, height_ - 1);
    const int y1 = PixelIndex(std::ceil(bottom), 0, height_ - 1);

    // Colour and its change per pixel along x, as weighted sums of corners.
    float channel[4][3];
    for (int i = 0; i < 3; ++i) {
        channel[0][i] = v[i]->r / area;
        channel[1][i] = v[i]->g / area;
        channel[2][i] = v[i]->b / area;
        channel[3][i] = v[i]->a / area;
    }
    float step[4];
    for (int k = 0; k < 4; ++k) {
        step[k] = edges[0].A * channel[k][0] + edges[1].A * channel[k][1] + edges[2].A * channel[k][2];
    }
    const bool opaque = a.a >= 255 && b.a >= 255 && c.a >= 255;

    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // The span of centres inside all three edges on this row.
        float from = static_cast<float>(x0);
        float to = static_cast<float>(x1) + 1;
        bool empty = false;
        for (const Edge& edge : edges) {
            const float rest = edge.B * cy + edge.C;
            if (edge.A > 0) {
                from = std::max(from, -rest / edge.A - 0.5f);
            } else if (edge.A < 0) {
                to = std::min(to, -rest / edge.A - 0.5f);
            } else if (!edge.Covers(rest)) {
                empty = true;
            }
        }
        if (empty) continue;
        // The span is convex: the exact test finds its ends near the
        // computed ones (edges evaluated afresh at each centre, so that two
        // triangles sharing an edge see exactly opposite values); every
        // centre between them is inside.
        auto covered = [&](int x) {
            const float cx = static_cast<float>(x) + 0.5f;
            return edges[0].Covers(edges[0].At(cx, cy)) && edges[1].Covers(edges[1].At(cx, cy)) &&
                   edges[2].Covers(edges[2].At(cx, cy));
        };
        int xs = PixelIndex(std::floor(from) - 1, x0, x1 + 1);
        int xe = PixelIndex(std::ceil(to) + 1, x0 - 1, x1);
        while (xs <= xe && !covered(xs)) ++xs;
        while (xe >= xs && !covered(xe)) --xe;
        if (xs > xe) continue;
        const float startX = static_cast<float>(xs) + 0.5f;
        float colour[4];
        for (int k = 0; k < 4; ++k) {
            colour[k] = edges[0].At(startX, cy) * channel[k][0] + edges[1].At(startX, cy) * channel[k][1] +
                        edges[2].At(startX, cy) * channel[k][2];
        }
        std::uint8_t* pixel = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(xs) * 4;
#if defined(__SSE2__)
        if (opaque) {
            // Four channels at once: rounded, clamped to 0..255 by the packs.
            __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            __m128 value = _mm_setr_ps(colour[0], colour[1], colour[2], 0);
            const __m128 change = _mm_setr_ps(step[0], step[1], step[2], 0);
            for (int x = xs; x <= xe; ++x, pixel += 4) {
                const __m128i words = _mm_packs_epi32(_mm_cvtps_epi32(value), _mm_setzero_si128());
                const int rgba = _mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(words, words), opaqueAlpha));
                std::memcpy(pixel, &rgba, 4);
                value = _mm_add_ps(value, change);
            }
            continue;
        }
#endif
        for (int x = xs; x <= xe; ++x, pixel += 4) {
            if (opaque) {
                pixel[0] = Byte(colour[0]);
                pixel[1] = Byte(colour[1]);
                pixel[2] = Byte(colour[2]);
                pixel[3] = 255;
            } else {
                const float alpha = std::clamp(colour[3], 0.0f, 255.0f) / 255.0f;
                const float keep = 1 - alpha;
                pixel[0] = Byte(colour[0] * alpha + pixel[0] * keep);
                pixel[1] = Byte(colour[1] * alpha + pixel[1] * keep);
                pixel[2] = Byte(colour[2] * alpha + pixel[2] * keep);
                pixel[3] = Byte(colour[3] + pixel[3] * keep);
            }
            for (int k = 0; k < 4; ++k) colour[k] += step[k];
        }
    }
}

}  // namespace Engine::detail
