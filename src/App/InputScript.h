#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "App/PointerDriver.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class RectTransform;
}

namespace App {

// A bad input script: the message names the file and the JSON path.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Timed pointer events for reproducible runs, read from a JSON file:
//   {"level": 2, "events": [{"t": 1.5, "type": "down", "world": [x, y, z]},
//               {"t": 1.6, "type": "move", "screen": [x, y]}, ...]}
// `t` is seconds of unscaled time since the start, `type` is "down", "move"
// or "up", and the point is either a screen point in pixels (origin bottom
// left), a world point, seen through the main camera when the event is due,
// or `"ui": "Name"`, the middle of the active UI picture of that object name
// as it lies when the event is due (so a script survives layout changes).
// `level`, when given, is the 0-based level number the script plays.
class InputScript : public PointerDriver {
public:
    struct Event {
        double time = 0;
        Engine::PointerPhase phase = Engine::PointerPhase::Down;
        bool world = false;
        Engine::Vector3 point;
        std::string ui;
    };

    // The largest script file Load reads, in bytes.
    static constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

    // Reads a regular file of at most kLargestFile bytes. Throws InputScriptError.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(std::string_view json, const std::string& fileName);

    const std::vector<Event>& events() const { return events_; }
    const std::optional<int>& level() const { return level_; }
    // Pushes the events due by `time` (in time order) that were not pushed yet.
    void PushDue(double time, Engine::PointerQueue& pointers) override;
    // Pushes one event, turning a world point into the screen point the main
    // camera sees it at (skipped with a warning without a main camera).
    static void Push(const Event& event, Engine::PointerQueue& pointers);
    // The middle of a UI element on screen, in pixels.
    static Engine::Vector3 MiddleOf(const Engine::RectTransform& rect);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<Event> events_;
    std::optional<int> level_;
    std::size_t next_ = 0;
};

}  // namespace App
