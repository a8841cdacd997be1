#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Math/Rect.h"

namespace App {

// Thrown for an unknown option or a bad value; the application prints the
// message and the usage text and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest level number --level and an input script's "level" take: far
// past any level list, and far from where counting on from it could overflow.
inline constexpr int kLargestLevelNumber = 1000000;

// The command line of `elastica`.
struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> screenshotFrame;  // --at-frame
    std::optional<std::filesystem::path> inputScript;
    std::optional<int> level;  // the 0-based level number stored before the start
    bool holdFire = false;
    bool autoplay = false;
    bool fixedDeltaTime = false;  // --fixed-dt
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    std::optional<Engine::Rect> safeArea;
    std::uint32_t seed = 0;
    std::optional<std::filesystem::path> contentDirectory;
    bool checkContent = false;
    std::optional<std::filesystem::path> gallery;  // --gallery DIR
    bool help = false;

    // Parses the arguments after the program name. Throws UsageError.
    static Options Parse(std::span<const std::string_view> arguments);
    // The usage text, one line per option.
    static std::string Usage();
};

}  // namespace App
