/*
 * Draws an image, scaled to a rectangle with nearest-texel sampling, into a buffer of four-byte
 * pixels. BlitImage() clips the rectangle to the buffer and works out the texel steps, then hands
 * each row to RowBlit. With SSE2, Blocks() draws groups of four pixels and Pixels() finishes the
 * rest; otherwise Pixels() draws the whole row. Both must round alike, or the join between them
 * would show.
 */
#include "Engine/Rendering/ImageBlit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::detail {
namespace {

// a * b / 255, rounded.
inline std::uint32_t Scale(std::uint32_t a, std::uint32_t b) {
    // Gives the rounded quotient without dividing. For 255 * 200 the product is 51128, then (51128
    // + 199) >> 8 = 200, so scaling by 255 changes nothing.
    const std::uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// One row's pixels from `x` to `end`, one at a time; `u` is the texel column
// in 16.16 fixed point.
struct RowBlit {
    // The source row being drawn; BlitImage() sets it anew for each target row.
    const Color32* texels;
    int lastTexel;
    std::int64_t stepU;
    Color32 tint;
    // False for a plain white tint, which would leave the texels unchanged.
    bool tinted;
    // When set, texel and tint alpha are ignored and the target's alpha becomes 255.
    bool opaque;

    void Pixels(std::uint8_t* out, std::int64_t u, int count) const {
        for (int i = 0; i < count; ++i, out += 4, u += stepU) {
            // The minimum keeps rounding at the right edge from reading past the row.
            const Color32 texel = texels[std::min<std::int64_t>(lastTexel, u >> 16)];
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
                // The texel's colour is multiplied by its alpha here, while the target's is only
                // scaled by what remains. Red 200 at alpha 128 over 100 gives 100 + 50 = 150. The
                // two parts cannot exceed a + keep = 255, so the byte does not overflow.
                out[0] = static_cast<std::uint8_t>(Scale(r, a) + Scale(out[0], keep));
                out[1] = static_cast<std::uint8_t>(Scale(g, a) + Scale(out[1], keep));
                out[2] = static_cast<std::uint8_t>(Scale(b, a) + Scale(out[2], keep));
                out[3] = static_cast<std::uint8_t>(a + Scale(out[3], keep));
            }
        }
    }

#if defined(__SSE2__)
    // The same as Pixels, four at a time, with the same rounding: runs of
    // four transparent texels are skipped and runs of four opaque ones
    // stored without reading what is under them. Returns how many pixels it
    // drew.
    int Blocks(std::uint8_t* out, std::int64_t u, int count) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(128);
        const __m128i tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(Word(tint))), zero);
        const __m128i full = _mm_set1_epi16(255);
        // These two masks build a factor holding the alpha in the colour lanes and 255 in the
        // alpha lane, so that scaling leaves the alpha itself unchanged, as Pixels() does.
        const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
        const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
        const __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        // a * b / 255 rounded, on 16-bit lanes (the products stay below 2^16).
        auto scale = [&](__m128i a, __m128i b) {
            // The largest value is 255 * 255 + 128 = 65153, and adding its high byte gives 65407,
            // which still fits an unsigned lane. The shifts must therefore be logical, not
            // arithmetic.
            const __m128i product = _mm_add_epi16(_mm_mullo_epi16(a, b), half);
            return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
        };
        auto tintedPair = [&](__m128i pair) { return tinted ? scale(pair, tint16) : pair; };
        int done = 0;
        for (; done + 4 <= count; done += 4, out += 16, u += 4 * stepU) {
            const __m128i source = Texels(u);
            auto* target = reinterpret_cast<__m128i*>(out);
            const __m128i alpha = _mm_srli_epi32(source, 24);
            // Tested before tinting, since no tint can raise a zero alpha. Opaque drawing must not
            // skip, as it stores such texels too.
            if (!opaque && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
            const __m128i low = tintedPair(_mm_unpacklo_epi8(source, zero));
            const __m128i high = tintedPair(_mm_unpackhi_epi8(source, zero));
            if (opaque) {
                _mm_storeu_si128(target, _mm_or_si128(_mm_packus_epi16(low, high), opaqueAlpha));
                continue;
            }
            const __m128i drawn = _mm_packus_epi16(low, high);
            // Tested after tinting, because a translucent tint lowers the alpha of opaque texels.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(drawn, 24), _mm_set1_epi32(255))) == 0xFFFF) {
                _mm_storeu_si128(target, drawn);  // every alpha 255: what is under them is not kept
                continue;
            }
            const __m128i under = _mm_loadu_si128(target);
            auto blend = [&](__m128i colour, __m128i below) {
                // Copies each pixel's alpha, its fourth lane, into all four of its lanes.
                const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF);
                const __m128i factor = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLanes);
                return _mm_add_epi16(scale(colour, factor), scale(below, _mm_sub_epi16(full, a)));
            };
            const __m128i blendedLow = blend(low, _mm_unpacklo_epi8(under, zero));
            const __m128i blendedHigh = blend(high, _mm_unpackhi_epi8(under, zero));
            _mm_storeu_si128(target, _mm_packus_epi16(blendedLow, blendedHigh));
        }
        // A multiple of four; the caller draws the up to three pixels left over.
        return done;
    }

    // The four texels of the pixels from column u on: one load at the
    // image's own scale, where they lie side by side.
    __m128i Texels(std::int64_t u) const {
        // 65536 is a step of exactly one texel. The second test keeps the load of four texels
        // inside the row; near its end the clamped path below takes over.
        if (stepU == 65536 && (u >> 16) + 3 <= lastTexel) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + (u >> 16)));
        }
        return _mm_setr_epi32(static_cast<int>(Texel(u)), static_cast<int>(Texel(u + stepU)),
                              static_cast<int>(Texel(u + 2 * stepU)), static_cast<int>(Texel(u + 3 * stepU)));
    }

    std::uint32_t Texel(std::int64_t u) const { return Word(texels[std::min<std::int64_t>(lastTexel, u >> 16)]); }

    static std::uint32_t Word(Color32 colour) {
        std::uint32_t word;
        // Copying the bytes keeps their order in memory, so a word can be stored straight into the
        // target.
        std::memcpy(&word, &colour, sizeof word);
        return word;
    }
#endif
};

}  // namespace

void BlitImage(std::uint8_t* pixels, int pitch, int width, int height, const Image2D& image, const TargetRect& rect,
               Color32 tint, bool opaque) {
    // The negated comparisons also reject NaN, which a plain "<= 0" would let through.
    if (image.width <= 0 || image.height <= 0 || !(rect.width > 0) || !(rect.height > 0)) return;
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        return;
    }
    if (!opaque && tint.a == 0) return;  // every texel is drawn transparent
    // The pixels whose centres fall inside the rectangle, within the picture.
    auto index = [](float value, int limit) {
        // An edge at 2.3 gives 2, as pixel 2 has its centre at 2.5, while 2.6 gives 3. Ends use
        // the same rule and are exclusive, so rectangles sharing an edge neither overlap nor leave
        // a gap. Clamping before the cast keeps huge values within int.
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
    // 16 texels over 32 pixels give a step of 32768. Starting at the first pixel's centre, u =
    // 16384, the columns run 0, 0, 1, 1.
    const auto stepU = static_cast<std::int64_t>(texelsPerPixelX * 65536.0);
    RowBlit row{nullptr, image.width - 1, stepU, tint,
                tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255, opaque};
    for (int y = y0; y < y1; ++y) {
        // Worked out afresh from each row's centre, so no error builds up down the picture.
        const int v = std::min(image.height - 1, static_cast<int>(((y + 0.5) - rect.y) * texelsPerPixelY));
        row.texels = &image.pixels[static_cast<std::size_t>(v) * static_cast<std::size_t>(image.width)];
        std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x0) * 4;
        // Only opaque drawing can fill like this; blending depends on what each pixel already
        // holds.
        if (opaque && image.width == 1) {
            // One texel across: the row is of one colour.
            Color32 colour = row.texels[0];
            if (row.tinted) {
                colour = Color32(static_cast<std::uint8_t>(Scale(colour.r, tint.r)),
                                 static_cast<std::uint8_t>(Scale(colour.g, tint.g)),
                                 static_cast<std::uint8_t>(Scale(colour.b, tint.b)), 255);
            }
            colour.a = 255;
            std::uint32_t word;
            std::memcpy(&word, &colour, sizeof word);
            std::fill_n(reinterpret_cast<std::uint32_t*>(out), x1 - x0, word);
            continue;
        }
        int done = 0;
#if defined(__SSE2__)
        done = row.Blocks(out, firstU, x1 - x0);
#endif
        // Resumes at the column where the blocks stopped, with u advanced by the same number of
        // steps.
        row.Pixels(out + static_cast<std::ptrdiff_t>(done) * 4, firstU + done * stepU, x1 - x0 - done);
    }
}

}  // namespace Engine::detail
