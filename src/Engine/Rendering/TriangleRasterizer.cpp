#include "Engine/Rendering/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::detail {
namespace {

// The edge from `from` to `to` as E(x, y) = A (x - ox) + B (y - oy), positive
// inside a triangle wound clockwise on screen (y down). The origin o is the
// edge's end that comes first by x, then y, whichever way the edge is walked,
// so that two triangles sharing an edge see exactly opposite values; measured
// from an end, E keeps its precision far from the picture's origin.
struct Edge {
    float A;
    float B;
    float ox;
    float oy;
    bool topLeft;  // a centre exactly on it counts as inside

    Edge(const RasterVertex& from, const RasterVertex& to)
        : A(from.y - to.y), B(to.x - from.x), topLeft((A == 0 && B > 0) || A > 0) {
        const bool fromFirst = from.x < to.x || (from.x == to.x && from.y < to.y);
        ox = fromFirst ? from.x : to.x;
        oy = fromFirst ? from.y : to.y;
    }

    // The part of E that depends on the row.
    float Row(float y) const { return B * (y - oy); }
    float At(float x, float y) const { return A * (x - ox) + Row(y); }
    bool Covers(float value) const { return value > 0 || (value == 0 && topLeft); }
};

// A triangle made ready for its rows: the colour at a point is the sum over
// the corners of the edge value facing the corner times `weighted`.
struct Setup {
    Edge edges[3];
    float weighted[3][4];  // corner colour (r, g, b, a) over twice the area
    float step[4];         // change of each channel per pixel along x
    float flat[4];         // the colour when all corners share it
    bool isFlat;
    bool opaque;

    // The colour at the centre (cx, cy).
    void ColourAt(float cx, float cy, float colour[4]) const {
        if (isFlat) {
            std::copy(flat, flat + 4, colour);
            return;
        }
        const float e0 = edges[0].At(cx, cy);
        const float e1 = edges[1].At(cx, cy);
        const float e2 = edges[2].At(cx, cy);
        for (int k = 0; k < 4; ++k) colour[k] = e0 * weighted[0][k] + e1 * weighted[1][k] + e2 * weighted[2][k];
    }
};

// A pixel index from a coordinate, kept inside [low, high] (coordinates far
// off the picture must not overflow the conversion).
int PixelIndex(float value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
}

// The scalar twins of the SIMD steps below (maxps, minps, cvtps with its
// default rounding), so that both give the same bytes.
float Larger(float a, float b) { return a > b ? a : b; }
float Smaller(float a, float b) { return a < b ? a : b; }
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::nearbyint(Smaller(Larger(value, 0.0f), 255.0f)));
}

// One pixel of colour `colour` (not yet clamped) put over `pixel`.
void ShadePixel(std::uint8_t* pixel, const float colour[4], bool opaque) {
    if (opaque) {
        pixel[0] = Channel(colour[0]);
        pixel[1] = Channel(colour[1]);
        pixel[2] = Channel(colour[2]);
        pixel[3] = 255;
        return;
    }
    const float alpha = Smaller(Larger(colour[3], 0.0f), 255.0f) / 255.0f;
    const float keep = 1 - alpha;
    pixel[0] = Channel(colour[0] * alpha + static_cast<float>(pixel[0]) * keep);
    pixel[1] = Channel(colour[1] * alpha + static_cast<float>(pixel[1]) * keep);
    pixel[2] = Channel(colour[2] * alpha + static_cast<float>(pixel[2]) * keep);
    pixel[3] = Channel(colour[3] + static_cast<float>(pixel[3]) * keep);
}

// The pixels from..hi of a row one at a time: the colour of pixel x is
// base + (x - origin) * step.
void FillPixels(std::uint8_t* row, int from, int hi, int origin, float cy, const Setup& s, const float base[4]) {
    const float rest[3] = {s.edges[0].Row(cy), s.edges[1].Row(cy), s.edges[2].Row(cy)};
    bool seen = false;
    for (int x = from; x <= hi; ++x) {
        const float cx = static_cast<float>(x) + 0.5f;
        bool inside = true;
        for (int e = 0; e < 3; ++e) {
            const Edge& edge = s.edges[e];
            inside = inside && edge.Covers(edge.A * (cx - edge.ox) + rest[e]);
        }
        if (!inside) {
            if (seen) return;  // the span is convex: nothing further on is inside
            continue;
        }
        seen = true;
        const auto offset = static_cast<float>(x - origin);
        float colour[4];
        for (int k = 0; k < 4; ++k) colour[k] = base[k] + offset * s.step[k];
        ShadePixel(row + static_cast<std::ptrdiff_t>(x) * 4, colour, s.opaque);
    }
}

#if defined(__SSE2__)

// Lane masks for the sixteen patterns of four covered pixels.
struct LaneMasks {
    alignas(16) std::uint32_t words[16][4];
    constexpr LaneMasks() : words() {
        for (int m = 0; m < 16; ++m) {
            for (int lane = 0; lane < 4; ++lane) words[m][lane] = (m >> lane & 1) != 0 ? 0xFFFFFFFFu : 0;
        }
    }
};
constexpr LaneMasks kLaneMasks;

// Four pixels' channels (not yet clamped) as four RGBA bytes each.
inline __m128i PackPixels(__m128 r, __m128 g, __m128 b, __m128 a) {
    const __m128 zero = _mm_setzero_ps();
    const __m128 full = _mm_set1_ps(255.0f);
    const __m128i ri = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(r, zero), full));
    const __m128i gi = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(g, zero), full));
    const __m128i bi = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(b, zero), full));
    const __m128i ai = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(a, zero), full));
    return _mm_or_si128(_mm_or_si128(ri, _mm_slli_epi32(gi, 8)),
                        _mm_or_si128(_mm_slli_epi32(bi, 16), _mm_slli_epi32(ai, 24)));
}

// The rows of one triangle, four pixels at a time; pixels the four-wide
// stores cannot reach at the picture's right edge go one at a time.
class RowFiller {
public:
    RowFiller(const Setup& s, int width) : s_(s), width_(width) {
        for (int e = 0; e < 3; ++e) {
            A_[e] = _mm_set1_ps(s.edges[e].A);
            ox_[e] = _mm_set1_ps(s.edges[e].ox);
        }
        for (int k = 0; k < 4; ++k) step_[k] = _mm_set1_ps(s.step[k]);
        for (int i = 0; i < 3; ++i) weighted_[i] = _mm_loadu_ps(s.weighted[i]);
        if (s.isFlat && s.opaque) {
            flatWord_ = _mm_or_si128(PackPixels(_mm_set1_ps(s.flat[0]), _mm_set1_ps(s.flat[1]),
                                                _mm_set1_ps(s.flat[2]), _mm_setzero_ps()),
                                     _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        }
    }

    void Fill(std::uint8_t* row, int lo, int hi, float cy) const {
        // The colour at the row's first pixel, all four channels at once
        // (as ColourAt sums them).
        const float cx = static_cast<float>(lo) + 0.5f;
        const __m128 colour =
            s_.isFlat ? _mm_loadu_ps(s_.flat)
                      : _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(s_.edges[0].At(cx, cy)), weighted_[0]),
                                              _mm_mul_ps(_mm_set1_ps(s_.edges[1].At(cx, cy)), weighted_[1])),
                                   _mm_mul_ps(_mm_set1_ps(s_.edges[2].At(cx, cy)), weighted_[2]));
        const __m128 rest[3] = {_mm_set1_ps(s_.edges[0].Row(cy)), _mm_set1_ps(s_.edges[1].Row(cy)),
                                _mm_set1_ps(s_.edges[2].Row(cy))};
        const __m128 zero = _mm_setzero_ps();
        const __m128 baseR = _mm_shuffle_ps(colour, colour, 0x00);
        const __m128 baseG = _mm_shuffle_ps(colour, colour, 0x55);
        const __m128 baseB = _mm_shuffle_ps(colour, colour, 0xAA);
        const __m128 baseA = _mm_shuffle_ps(colour, colour, 0xFF);
        bool seen = false;
        int x = lo;
        for (; x <= hi && x + 4 <= width_; x += 4) {
            const __m128i indices = _mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3));
            const __m128 cx = _mm_add_ps(_mm_cvtepi32_ps(indices), _mm_set1_ps(0.5f));
            __m128 inside = _mm_castsi128_ps(_mm_set1_epi32(-1));
            for (int e = 0; e < 3; ++e) {
                const __m128 value = _mm_add_ps(_mm_mul_ps(A_[e], _mm_sub_ps(cx, ox_[e])), rest[e]);
                inside =
                    _mm_and_ps(inside, s_.edges[e].topLeft ? _mm_cmpge_ps(value, zero) : _mm_cmpgt_ps(value, zero));
            }
            int covered = _mm_movemask_ps(inside);
            if (hi - x < 3) covered &= (1 << (hi - x + 1)) - 1;
            if (covered == 0) {
                if (seen) return;  // the span is convex: nothing further on is inside
                continue;
            }
            seen = true;
            auto* out = reinterpret_cast<__m128i*>(row + static_cast<std::ptrdiff_t>(x) * 4);
            __m128i pixels;
            if (s_.isFlat && s_.opaque) {
                pixels = flatWord_;
            } else {
                const __m128 offset = _mm_cvtepi32_ps(_mm_sub_epi32(indices, _mm_set1_epi32(lo)));
                const __m128 r = _mm_add_ps(baseR, _mm_mul_ps(offset, step_[0]));
                const __m128 g = _mm_add_ps(baseG, _mm_mul_ps(offset, step_[1]));
                const __m128 b = _mm_add_ps(baseB, _mm_mul_ps(offset, step_[2]));
                if (s_.opaque) {
                    pixels = _mm_or_si128(PackPixels(r, g, b, zero), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
                } else {
                    pixels = Blend(r, g, b, _mm_add_ps(baseA, _mm_mul_ps(offset, step_[3])), _mm_loadu_si128(out));
                }
            }
            if (covered == 15) {
                _mm_storeu_si128(out, pixels);
            } else {
                const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(kLaneMasks.words[covered]));
                const __m128i under = _mm_loadu_si128(out);
                _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(mask, pixels), _mm_andnot_si128(mask, under)));
            }
        }
        if (x <= hi) {
            float base[4];
            _mm_storeu_ps(base, colour);
            FillPixels(row, x, hi, lo, cy, s_, base);
        }
    }

private:
    // Four translucent pixels over `under`, as ShadePixel does them.
    static __m128i Blend(__m128 r, __m128 g, __m128 b, __m128 a, __m128i under) {
        const __m128 full = _mm_set1_ps(255.0f);
        const __m128i byte = _mm_set1_epi32(0xFF);
        const __m128 alpha = _mm_div_ps(_mm_min_ps(_mm_max_ps(a, _mm_setzero_ps()), full), full);
        const __m128 keep = _mm_sub_ps(_mm_set1_ps(1.0f), alpha);
        auto over = [&](__m128 colour, int shift) {
            const __m128 below = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(under, shift), byte));
            return _mm_add_ps(_mm_mul_ps(colour, alpha), _mm_mul_ps(below, keep));
        };
        const __m128 belowA = _mm_cvtepi32_ps(_mm_srli_epi32(under, 24));
        return PackPixels(over(r, 0), over(g, 8), over(b, 16), _mm_add_ps(a, _mm_mul_ps(belowA, keep)));
    }

    const Setup& s_;
    int width_;
    __m128 A_[3];
    __m128 ox_[3];
    __m128 step_[4];
    __m128 weighted_[3];
    __m128i flatWord_ = _mm_setzero_si128();
};

#else

class RowFiller {
public:
    RowFiller(const Setup& s, int /*width*/) : s_(s) {}

    void Fill(std::uint8_t* row, int lo, int hi, float cy) const {
        float base[4];
        s_.ColourAt(static_cast<float>(lo) + 0.5f, cy, base);
        FillPixels(row, lo, hi, lo, cy, s_, base);
    }

private:
    const Setup& s_;
};

#endif

// Rows of a triangle at most this wide are searched over the whole bounding
// box; wider ones first find their span from the edges.
constexpr int kNarrow = 16;

}  // namespace

void TriangleRasterizer::Fill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    const RasterVertex* v[3] = {&a, &b, &c};
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 0) || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    const float left = std::min({a.x, b.x, c.x});
    const float right = std::max({a.x, b.x, c.x});
    const float top = std::min({a.y, b.y, c.y});
    const float bottom = std::max({a.y, b.y, c.y});
    if (right < 0 || bottom < 0 || left > static_cast<float>(width_) || top > static_cast<float>(height_)) return;
    // The pixels whose centres are inside the bounding box, give or take a
    // sliver for the rounding of the edge tests.
    const float slack =
        1.0f / 64 + 1e-5f * std::max({std::fabs(left), std::fabs(right), std::fabs(top), std::fabs(bottom)});
    const int x0 = PixelIndex(std::ceil(left - 0.5f - slack), 0, width_ - 1);
    const int x1 = PixelIndex(std::floor(right - 0.5f + slack), 0, width_ - 1);
    const int y0 = PixelIndex(std::ceil(top - 0.5f - slack), 0, height_ - 1);
    const int y1 = PixelIndex(std::floor(bottom - 0.5f + slack), 0, height_ - 1);
    if (x0 > x1 || y0 > y1) return;

    // Edge i faces corner i: its value over the area is corner i's weight.
    Setup s{{Edge(*v[1], *v[2]), Edge(*v[2], *v[0]), Edge(*v[0], *v[1])}, {}, {}, {}, false, false};
    s.opaque = a.a >= 255 && b.a >= 255 && c.a >= 255;
    s.isFlat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b && a.a == b.a &&
               a.a == c.a;
    if (s.isFlat) {
        s.flat[0] = a.r;
        s.flat[1] = a.g;
        s.flat[2] = a.b;
        s.flat[3] = a.a;
    } else {
        const float inverseArea = 1 / area;
        for (int i = 0; i < 3; ++i) {
            const float corner[4] = {v[i]->r, v[i]->g, v[i]->b, v[i]->a};
            for (int k = 0; k < 4; ++k) s.weighted[i][k] = corner[k] * inverseArea;
        }
        for (int k = 0; k < 4; ++k) {
            s.step[k] = s.edges[0].A * s.weighted[0][k] + s.edges[1].A * s.weighted[1][k] +
                        s.edges[2].A * s.weighted[2][k];
        }
    }
    const RowFiller rows(s, width_);
    const bool narrow = x1 - x0 < kNarrow;
    // For wide rows: where each edge crosses a row, x = ox - B (y - oy) / A.
    float inverseA[3] = {0, 0, 0};
    if (!narrow) {
        for (int e = 0; e < 3; ++e) {
            if (s.edges[e].A != 0) inverseA[e] = 1 / s.edges[e].A;
        }
    }
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        int lo = x0;
        int hi = x1;
        if (!narrow) {
            // An estimate of the span of centres inside, widened by a pixel
            // on each side: the exact tests decide.
            float from = static_cast<float>(x0);
            float to = static_cast<float>(x1) + 1;
            bool empty = false;
            for (int e = 0; e < 3; ++e) {
                const Edge& edge = s.edges[e];
                const float rest = edge.Row(cy);
                if (edge.A > 0) {
                    from = std::max(from, edge.ox - rest * inverseA[e] - 0.5f);
                } else if (edge.A < 0) {
                    to = std::min(to, edge.ox - rest * inverseA[e] - 0.5f);
                } else if (!edge.Covers(rest)) {
                    empty = true;
                }
            }
            if (empty) continue;
            lo = PixelIndex(std::floor(from) - 1, x0, x1 + 1);
            hi = PixelIndex(std::ceil(to) + 1, x0 - 1, x1);
            if (lo > hi) continue;
        }
        rows.Fill(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_, lo, hi, cy);
    }
}

}  // namespace Engine::detail
