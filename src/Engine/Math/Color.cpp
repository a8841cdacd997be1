/*
 * Turns hex colour text into float channels. The whole string is checked first, so the digit pairs
 * can then be read without error handling.
 */
#include "Engine/Math/Color.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Color Color::FromHex(std::string_view text) {
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            std::all_of(text.begin() + 1, text.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!wellFormed) {
        throw std::invalid_argument("Colour \"" + std::string(text) + "\" is not of the form #RRGGBB or #RRGGBBAA");
    }
    auto channel = [&](std::size_t index) {
        // Index 0 holds the #, so channel 1 of #FF8000 starts at 3, and 8 * 16 + 0 = 128 gives 128
        // / 255, about 0.502.
        const std::size_t at = 1 + 2 * index;
        return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f};
}

} // namespace Engine
