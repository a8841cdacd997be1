#include "Engine/Rendering/Resolve.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::detail {

void ResolveScalar(const std::uint8_t* source, int pitch, int s, Color32* out, int width, int height) {
    const int samples = s * s;
    const int half = samples / 2;
    // Dividing by multiplying: exact for these sums (at most 255 * 16).
    const std::uint32_t reciprocal =
        ((1u << 20) + static_cast<std::uint32_t>(samples) - 1) / static_cast<std::uint32_t>(samples);
    auto average = [&](int sum) {
        return static_cast<std::uint8_t>((static_cast<std::uint32_t>(sum + half) * reciprocal) >> 20);
    };
    for (int y = 0; y < height; ++y) {
        Color32* row = out + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < s; ++dy) {
                const std::uint8_t* p = source + static_cast<std::ptrdiff_t>(y * s + dy) * pitch + x * s * 4;
                for (int dx = 0; dx < s; ++dx, p += 4) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                }
            }
            row[x] = Color32(average(r), average(g), average(b), 255);
        }
    }
}

void Resolve2x2(const std::uint8_t* source, int pitch, Color32* out, int width, int height) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Two frame pixels from four samples in each of two rows, as 16-bit sums.
    auto pair = [&](const std::uint8_t* top, const std::uint8_t* bottom) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom));
        const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(left, right), _mm_unpackhi_epi64(left, right));
        return _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
    };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* top = source + static_cast<std::ptrdiff_t>(2 * y) * pitch;
        const std::uint8_t* bottom = top + pitch;
        Color32* row = out + static_cast<std::ptrdiff_t>(y) * width;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const __m128i first = pair(top + 8 * x, bottom + 8 * x);
            const __m128i second = pair(top + 8 * x + 16, bottom + 8 * x + 16);
            const __m128i pixels = _mm_or_si128(_mm_packus_epi16(first, second), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), pixels);
        }
        if (x < width) ResolveScalar(top + 8 * x, pitch, 2, row + x, width - x, 1);
    }
#else
    ResolveScalar(source, pitch, 2, out, width, height);
#endif
}

}  // namespace Engine::detail
