/*
 * Checks colour construction, hex parsing, blending and products against hand-computed channels.
 * Most comparisons use the colour's own approximate equality, whose tolerance is itself pinned
 * down by one of the tests.
 */
#include "Engine/Math/Color.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

TEST(Color, ThreeChannelsMeanOpaque) {
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    // A default colour is fully transparent, unlike one built from three channels.
    EXPECT_EQ(Color().a, 0.0f);
}

TEST(Color, FromHexReadsSixOrEightDigitsInEitherCase) {
    struct Case { const char* text; Color expected; };
    // Two digits make a channel, divided by 255: 80 in hex is 128, so it reads as 128 / 255.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"#ff8000", {1, 128 / 255.0f, 0, 1}},
        {"#00000080", {0, 0, 0, 128 / 255.0f}},
        {"#1A2b3C4d", {0x1A / 255.0f, 0x2B / 255.0f, 0x3C / 255.0f, 0x4D / 255.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Color::FromHex(c.text), c.expected) << c.text;
    }
}

TEST(Color, FromHexRejectsMalformedTextNamingIt) {
    for (const char* text :
         {"", "#", "FF8000", "FF80001", "#FF80", "#FF800", "#FF80000", "#GG8000", "#FF8000 ", "0xFF8000"}) {
        try {
            Color::FromHex(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const std::invalid_argument& error) {
            // Searching with the quotes included demands the whole text, so "#" is not satisfied
            // by a message quoting "#FF80".
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(text) + "\""), std::string::npos)
                << error.what();
        }
    }
}

TEST(Color, LerpClampsAndEqualityIsApproximate) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // The factor 3 is clamped to 1, so the result stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.500001f));
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5001f));
}

TEST(Color, ProductTintsChannelByChannel) {
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 0.5f) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.2f, 0.25f));
    // Scaling multiplies alpha as well and does not clamp, so red reaches 2.
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 0.5f) * 2.0f, Color(2, 1, 0.4f, 1));
}

} // namespace
} // namespace Engine
