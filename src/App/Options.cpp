/*
 * Turns the command line into an Options value and prints the matching usage text, both from one
 * table of rows. Parse finds the row for each argument, settles whether a value belongs to it and
 * lets the row's function check and store it. Bad values end in a UsageError thrown through Bad,
 * while rules that involve two options are checked after the last argument.
 */
#include "App/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Content/ProjectFile.h"
#include "Engine/Core/FromChars.h"

namespace App {
namespace {

// The views point at string literals in Table, so they stay valid for the whole run. A row whose
// value is empty gets an empty view in apply.
struct OptionRow {
    std::string_view name;
    std::string_view value;  // the value's name in the usage text; empty: a switch
    std::string_view help;
    std::function<void(Options&, std::string_view)> apply;
};

// Being noreturn, it lets the callers go on below the check as if the value were good. For
// "--frames 0" the message reads: bad value "0" for --frames: expected a whole number of at least
// 1.
[[noreturn]] void Bad(std::string_view option, std::string_view value, const std::string& expected) {
    throw UsageError("bad value \"" + std::string(value) + "\" for " + std::string(option) + ": expected " + expected);
}

// Accepts the text only when the number uses all of it: "12" passes, while "12x" stops before the
// end and fails. A leading plus sign and an empty text are refused up front.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto [stopped, error] = Engine::FromChars(text.data(), end, number);
    return error == std::errc() && stopped == end;
}

int PositiveInt(std::string_view option, std::string_view text) {
    int number = 0;
    if (!ParseNumber(text, number) || number < 1) Bad(option, text, "a whole number of at least 1");
    return number;
}

float PositiveFloat(std::string_view option, std::string_view text) {
    float number = 0;
    // Written as !(number > 0) so that NaN fails too; number <= 0 would let it through.
    if (!ParseNumber(text, number) || !(number > 0) || number == std::numeric_limits<float>::infinity()) {
        Bad(option, text, "a number above 0");
    }
    return number;
}

// Gives one part more than there are separators and keeps empty ones: "540x" becomes "540" and "",
// and the empty part then fails in ParseNumber. The parts are views into the given text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::filesystem::path NonEmptyPath(std::string_view option, std::string_view text) {
    // Reached with an empty text by "--data-dir=", where the value after the equals sign is
    // missing.
    if (text.empty()) Bad(option, text, "a path");
    return std::filesystem::path(std::string(text));
}

// Built on the first call and not changed afterwards, so pointers to its rows stay valid. The
// order of the rows is the order of the usage text.
const std::vector<OptionRow>& Table() {
    static const std::vector<OptionRow> table{
        {"--headless", "", "no window: offscreen drawing, silent audio, frames of 1/60 s",
         [](Options& o, std::string_view) { o.headless = true; }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, std::string_view v) { o.frames = PositiveInt("--frames", v); }},
        {"--seconds", "S", "stop after S seconds of game time",
         [](Options& o, std::string_view v) { o.seconds = PositiveFloat("--seconds", v); }},
        {"--data-dir", "DIR", "keep stored settings and the device id in DIR",
         [](Options& o, std::string_view v) { o.dataDirectory = NonEmptyPath("--data-dir", v); }},
        {"--screenshot", "FILE", "save the last frame (or the one of --at-frame) as a PNG file",
         [](Options& o, std::string_view v) { o.screenshot = NonEmptyPath("--screenshot", v); }},
        {"--at-frame", "N", "take the screenshot after frame N",
         [](Options& o, std::string_view v) { o.screenshotFrame = PositiveInt("--at-frame", v); }},
        {"--input-script", "FILE", "feed the timed pointer events of a JSON file",
         [](Options& o, std::string_view v) { o.inputScript = NonEmptyPath("--input-script", v); }},
        {"--level", "N", "store the 0-based level number N before the start",
         [](Options& o, std::string_view v) {
             int number = 0;
             // Has its own check because 0, the first level, is allowed here, unlike in
             // PositiveInt.
             if (!ParseNumber(v, number) || number < 0 || number > kLargestLevelNumber) {
                 Bad("--level", v, "a whole number from 0 to " + std::to_string(kLargestLevelNumber));
             }
             o.level = number;
         }},
        {"--hold-fire", "", "hold the Fire button from the start (a testing aid)",
         [](Options& o, std::string_view) { o.holdFire = true; }},
        {"--autoplay", "", "play by itself by the hints: the demo's few levels, or with --seconds or --frames on to the last level",
         [](Options& o, std::string_view) { o.autoplay = true; }},
        {"--fixed-dt", "", "advance a window's game by 1/60 s per frame, as headless runs do (repeatable runs)",
         [](Options& o, std::string_view) { o.fixedDeltaTime = true; }},
        {"--window", "WxH", "the window or picture size in pixels, e.g. 540x960",
         [](Options& o, std::string_view v) {
             constexpr int kLargestSide = Engine::LaunchSettings::kLargestWindowSide;
             // Only a small x separates the sides: "540X960" comes back as one part and is
             // refused.
             const std::vector<std::string_view> parts = Split(v, 'x');
             if (parts.size() != 2) Bad("--window", v, "WIDTHxHEIGHT, e.g. 540x960");
             int width = 0;
             int height = 0;
             if (!ParseNumber(parts[0], width) || !ParseNumber(parts[1], height) || width < 1 || height < 1 ||
                 width > kLargestSide || height > kLargestSide) {
                 Bad("--window", v, "WIDTHxHEIGHT with sizes from 1 to " + std::to_string(kLargestSide));
             }
             // Both sides are stored together, after both passed, so this option cannot leave a
             // width without a height.
             o.windowWidth = width;
             o.windowHeight = height;
         }},
        {"--safe-area", "X,Y,W,H", "the screen's safe area in pixels, origin at the bottom left",
         [](Options& o, std::string_view v) {
             const std::vector<std::string_view> parts = Split(v, ',');
             float values[4] = {0, 0, 0, 0};
             bool good = parts.size() == 4;
             // Testing good in the loop condition keeps parts[i] in range when there are fewer
             // than four parts, and stops at the first bad number. X and Y may be negative, and W
             // and H may be 0.
             for (std::size_t i = 0; good && i < 4; ++i) good = ParseNumber(parts[i], values[i]) && std::isfinite(values[i]);
             if (!good || values[2] < 0 || values[3] < 0) Bad("--safe-area", v, "X,Y,W,H with W and H not negative");
             o.safeArea = Engine::Rect{values[0], values[1], values[2], values[3]};
         }},
        {"--seed", "N", "seed the random generator (default 0)",
         [](Options& o, std::string_view v) {
             std::uint32_t seed = 0;
             if (!ParseNumber(v, seed)) Bad("--seed", v, "a whole number from 0 to 4294967295");
             o.seed = seed;
         }},
        {"--content", "DIR", "read the content from DIR instead of the shipped content/",
         [](Options& o, std::string_view v) { o.contentDirectory = NonEmptyPath("--content", v); }},
        {"--check-content", "", "load every content file, list the problems and exit (1 when there are any)",
         [](Options& o, std::string_view) { o.checkContent = true; }},
        {"--gallery", "DIR", "write a picture of every level at its start, hints drawn, and a contact sheet into DIR",
         [](Options& o, std::string_view v) { o.gallery = NonEmptyPath("--gallery", v); }},
        {"--help", "", "show this text", [](Options& o, std::string_view) { o.help = true; }},
    };
    return table;
}

}  // namespace

// An option given twice keeps its last value: "--frames 5 --frames 9" stops after 9. The first bad
// argument throws, so no half-filled Options is returned.
Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so "--data-dir=a=b" names the directory "a=b". An
        // argument without the leading dashes is left whole.
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : Table()) {
            // The name must match exactly; shortened names are not accepted.
            if (candidate.name == argument) row = &candidate;
        }
        if (row == nullptr) throw UsageError("unknown option \"" + std::string(arguments[i]) + "\"");
        if (row->value.empty()) {
            // A switch is turned on by its presence alone, so "--headless=1" is an error and not a
            // way to set it.
            if (inlineValue) throw UsageError(std::string(row->name) + " takes no value");
            row->apply(options, {});
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size()) throw UsageError(std::string(row->name) + " needs a value " + std::string(row->value));
            // Moves past the value so that the loop does not read it as an option. The value is
            // taken as it stands, even with leading dashes: "--data-dir --headless" names a
            // directory "--headless".
            inlineValue = arguments[++i];
        }
        row->apply(options, *inlineValue);
    }
    // Checked after the loop so that the order on the command line does not matter. Frame 10 of 10
    // is accepted, frame 11 of 10 is not.
    if (options.screenshotFrame && !options.screenshot) throw UsageError("--at-frame needs --screenshot");
    if (options.screenshotFrame && options.frames && *options.screenshotFrame > *options.frames) {
        throw UsageError("--at-frame " + std::to_string(*options.screenshotFrame) + " is after the last frame (--frames " +
                         std::to_string(*options.frames) + ")");
    }
    return options;
}

std::string Options::Usage() {
    std::string text = "usage: elastica [options]\n";
    for (const OptionRow& row : Table()) {
        std::string left = "  " + std::string(row.name);
        if (!row.value.empty()) left.append(" ").append(row.value);
        // Pads the left column so that the help texts line up: "  --frames N" has 12 characters
        // and gets 12 spaces more. A left part of over 24 characters would keep its length and
        // push its help text to the right.
        if (left.size() < 24) left.resize(24, ' ');
        text += left + " " + std::string(row.help) + "\n";
    }
    return text;
}

}  // namespace App
