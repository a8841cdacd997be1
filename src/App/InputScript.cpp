/*
 * Turns a JSON file into a list of timed pointer events and plays them into the pointer queue.
 * Loading is strict: the first thing out of place throws an error that names the file and the spot
 * in it, so a script is accepted whole or not at all. While playing, events leave the sorted list
 * as their time comes. World points and UI names become screen positions at that moment, so they
 * follow the camera and the layout of the running scene.
 */
#include "App/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "App/Options.h"
#include "Engine/Platform/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace App {
namespace {

using Json = nlohmann::json;

// The pointer is the path of the faulty value inside the JSON, as in "/events/2/t"; it is left out
// when the fault concerns the whole file.
[[noreturn]] void Fail(const std::string& file, const std::string& pointer, const std::string& message) {
    throw InputScriptError("input script " + file + ": " + (pointer.empty() ? "" : pointer + ": ") + message);
}

Engine::Vector3 ReadPoint(const Json& value, std::size_t size, const std::string& file, const std::string& pointer) {
    if (!value.is_array() || value.size() != size) {
        Fail(file, pointer, "expected an array of " + std::to_string(size) + " numbers");
    }
    Engine::Vector3 point;
    for (std::size_t i = 0; i < size; ++i) {
        // Checked as a double before it is narrowed: 1e39 is a valid double but too large for a
        // float. The negated comparison also turns down a value that is not a number.
        if (!value[i].is_number() || !(std::abs(value[i].get<double>()) <= std::numeric_limits<float>::max())) {
            Fail(file, pointer + "/" + std::to_string(i), "expected a number within the range of float");
        }
        point[static_cast<int>(i)] = value[i].get<float>();
    }
    return point;
}

InputScript::Event ReadEvent(const Json& value, const std::string& file, const std::string& pointer) {
    if (!value.is_object()) Fail(file, pointer, "expected an object");
    InputScript::Event event;
    // Unknown keys are errors, so that a misspelt one is reported instead of ignored.
    for (const auto& [key, member] : value.items()) {
        if (key != "t" && key != "type" && key != "screen" && key != "world" && key != "ui") {
            Fail(file, pointer + "/" + key, "unknown key (expected t, type, screen, world or ui)");
        }
    }
    // The presence test must come first, because reading a missing key of a constant JSON object
    // is undefined behaviour in this library.
    if (!value.contains("t") || !value["t"].is_number() || !(value["t"].get<double>() >= 0) ||
        !std::isfinite(value["t"].get<double>())) {
        Fail(file, pointer + "/t", "expected a time in seconds, at least 0");
    }
    event.time = value["t"].get<double>();
    const Json* type = value.contains("type") ? &value["type"] : nullptr;
    if (type == nullptr || !type->is_string()) Fail(file, pointer + "/type", "expected \"down\", \"move\" or \"up\"");
    const std::string phase = type->get<std::string>();
    if (phase == "down") {
        event.phase = Engine::PointerPhase::Down;
    } else if (phase == "move") {
        event.phase = Engine::PointerPhase::Move;
    } else if (phase == "up") {
        event.phase = Engine::PointerPhase::Up;
    } else {
        Fail(file, pointer + "/type", "expected \"down\", \"move\" or \"up\", not \"" + phase + "\"");
    }
    const bool screen = value.contains("screen");
    event.world = value.contains("world");
    const bool ui = value.contains("ui");
    // Counts the targets given: an event with none sums to 0 and one with both "screen" and "ui"
    // to 2, and either is refused.
    if (int(screen) + int(event.world) + int(ui) != 1) {
        Fail(file, pointer, "expected exactly one of \"screen\", \"world\" and \"ui\"");
    }
    // A UI event leaves its point unset; a non-empty name is what later tells Push to search for
    // the object, hence the refusal of an empty one.
    if (ui) {
        if (!value["ui"].is_string() || value["ui"].get<std::string>().empty()) {
            Fail(file, pointer + "/ui", "expected the name of a UI object");
        }
        event.ui = value["ui"].get<std::string>();
    } else {
        event.point = event.world ? ReadPoint(value["world"], 3, file, pointer + "/world")
                                  : ReadPoint(value["screen"], 2, file, pointer + "/screen");
    }
    return event;
}

}  // namespace

// Checks the file's kind and size before reading it, then hands the text to Parse. File system
// failures are taken as error codes and reported as script errors like the rest.
InputScript InputScript::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Fail(name, "", std::filesystem::exists(file, error) ? "not a regular file" : "the file cannot be read");
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) Fail(name, "", "the file cannot be read");
    // Tested before the buffer is made, so the size of the file cannot demand more memory than the
    // limit.
    if (size > kLargestFile) {
        Fail(name, "", "the file has " + std::to_string(size) + " bytes; an input script has at most " +
                           std::to_string(kLargestFile));
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(name, "", "the file cannot be read");
    // One byte more than its size shows a file that grew meanwhile.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    // Asking for one byte too many normally ends in a short read, so the count of bytes read
    // decides, not the stream's state. A file of 100 bytes should give 100; 101 means that it
    // grew.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > size) Fail(name, "", "the file changed while it was read");
    return Parse(text, name);
}

InputScript InputScript::Parse(std::string_view json, const std::string& fileName) {
    // The parser would take a zero byte for the end of the text.
    if (json.find('\0') != std::string_view::npos) Fail(fileName, "", "not valid JSON (it contains a zero byte)");
    // The last argument turns off the parser's exceptions; broken text comes back as a discarded
    // value, which the next line reports in this class's own form.
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) Fail(fileName, "", "not valid JSON");
    if (!document.is_object()) Fail(fileName, "", "expected an object with \"events\"");
    for (const auto& [key, member] : document.items()) {
        if (key != "events" && key != "level") Fail(fileName, "/" + key, "unknown key (expected level or events)");
    }
    if (!document.contains("events") || !document["events"].is_array()) {
        Fail(fileName, "/events", "expected an array of events");
    }
    InputScript script;
    if (document.contains("level")) {
        const Json& level = document["level"];
        // A whole number is required, so 3.0 is refused. The range is tested in the wider type
        // before the value is narrowed to int.
        if (!level.is_number_integer() || level.get<long long>() < 0 || level.get<long long>() > kLargestLevelNumber) {
            Fail(fileName, "/level", "expected a level number from 0 to " + std::to_string(kLargestLevelNumber));
        }
        script.level_ = level.get<int>();
    }
    const Json& events = document["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Errors carry the event's place as written in the file, which is why sorting waits until
        // all of them are read.
        script.events_.push_back(ReadEvent(events[i], fileName, "/events/" + std::to_string(i)));
    }
    // PushDue stops at the first event that is not due, so the list must be in time order. The
    // stable sort keeps events of equal time as written, so a "down" and an "up" both at 1.0 do
    // not change places.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

// Catches up after a long frame: with events at 0.1, 0.2 and 0.5, a first call at 0.3 pushes two
// and leaves the third. The index moves on even if Push skips an event, so a skipped one is not
// tried again.
void InputScript::PushDue(double time, Engine::PointerQueue& pointers) {
    while (next_ < events_.size() && events_[next_].time <= time) Push(events_[next_++], pointers);
}

Engine::Vector3 InputScript::MiddleOf(const Engine::RectTransform& rect) {
    Engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return (corners[0] + corners[2]) / 2.0f;
}

// Finds the screen position by the kind of target: a UI name first, then a world point, otherwise
// the point as it stands. A target that cannot be found costs a warning and that one event, and
// the run goes on.
void InputScript::Push(const Event& event, Engine::PointerQueue& pointers) {
    Engine::Vector2 position{event.point.x, event.point.y};
    if (!event.ui.empty()) {
        const Engine::RectTransform* rect = nullptr;
        for (const Engine::Graphic* graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
            // A picture of the right name whose transform is not a RectTransform leaves this null,
            // and the search continues. Among several that fit, the first one found is used.
            if (graphic->sceneObject().name() == event.ui) rect = dynamic_cast<const Engine::RectTransform*>(&graphic->transform());
            if (rect != nullptr) break;
        }
        if (rect == nullptr) {
            Engine::Log::Warning("Input script: no active UI picture is named " + event.ui + "; the event is skipped");
            return;
        }
        position = Engine::Vector2(MiddleOf(*rect));
    } else if (event.world) {
        const Engine::Camera* camera = Engine::Camera::main();
        if (camera == nullptr) {
            Engine::Log::Warning("Input script: no main camera sees the world point of an event; it is skipped");
            return;
        }
        // The conversion to two components drops the third one of the result.
        position = Engine::Vector2(camera->WorldToScreenPoint(event.point));
    }
    pointers.Push({event.phase, position, 0});
}

}  // namespace App
