#include "Engine/Rendering/Resolve.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ELASTICA_RESOLVE_AVX2 1
#endif

namespace Engine::detail {

#if defined(ELASTICA_RESOLVE_AVX2)
namespace {

// Four frame pixels from eight samples in each of two rows, as 16-bit values
// (the pairs of the two 128-bit halves stay in their halves).
__attribute__((target("avx2"))) inline __m256i AverageQuads(const std::uint8_t* up, const std::uint8_t* down) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(down));
    const __m256i left = _mm256_add_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero));
    const __m256i right = _mm256_add_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero));
    const __m256i sums = _mm256_add_epi16(_mm256_unpacklo_epi64(left, right), _mm256_unpackhi_epi64(left, right));
    return _mm256_srli_epi16(_mm256_add_epi16(sums, _mm256_set1_epi16(2)), 2);
}

// Eight frame pixels at a time, where the processor has AVX2. In-lane
// packing leaves the pixel pairs of the two halves crossed; one permute puts
// them back in order. Returns how many pixels of the row it resolved.
__attribute__((target("avx2"))) int Resolve2x2Rows(const std::uint8_t* top, const std::uint8_t* bottom,
                                                   Color32* row, int width) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // The hardware's prefetcher stops at each page's end; asking for the
    // samples eight lines ahead keeps both rows streaming across pages (and
    // the bottom row's end reaches into the next pair's top row).
    constexpr int kAhead = 512;  // bytes
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        _mm_prefetch(reinterpret_cast<const char*>(top + 8 * x + kAhead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(bottom + 8 * x + kAhead), _MM_HINT_T0);
        const __m256i first = AverageQuads(top + 8 * x, bottom + 8 * x);
        const __m256i second = AverageQuads(top + 8 * x + 32, bottom + 8 * x + 32);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_or_si256(packed, opaque));
    }
    return x;
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");

}  // namespace
#endif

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
#if defined(ELASTICA_RESOLVE_AVX2)
        if (hasAvx2) x = Resolve2x2Rows(top, bottom, row, width);
#endif
        for (; x + 8 <= width; x += 8) {
            const __m128i a = pair(top + 8 * x, bottom + 8 * x);
            const __m128i b = pair(top + 8 * x + 16, bottom + 8 * x + 16);
            const __m128i c = pair(top + 8 * x + 32, bottom + 8 * x + 32);
            const __m128i d = pair(top + 8 * x + 48, bottom + 8 * x + 48);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_packus_epi16(a, b), opaque));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4), _mm_or_si128(_mm_packus_epi16(c, d), opaque));
        }
        for (; x + 4 <= width; x += 4) {
            const __m128i first = pair(top + 8 * x, bottom + 8 * x);
            const __m128i second = pair(top + 8 * x + 16, bottom + 8 * x + 16);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_packus_epi16(first, second), opaque));
        }
        if (x < width) ResolveScalar(top + 8 * x, pitch, 2, row + x, width - x, 1);
    }
#else
    ResolveScalar(source, pitch, 2, out, width, height);
#endif
}

}  // namespace Engine::detail
