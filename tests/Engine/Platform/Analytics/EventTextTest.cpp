/*
 * Checks that WriteEventText produces, byte for byte, the text the JSON library gives for the same
 * event. LibraryText builds the expected text from the fields, and the table covers missing and
 * empty properties, negative and large numbers, escapes and broken UTF-8.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "Engine/Platform/Analytics/EventText.h"

namespace {

using Engine::Analytics::EventFields;
using Engine::Analytics::EventProperties;

// The event as the JSON library writes it: the queue's format.
std::string LibraryText(const EventFields& event) {
    nlohmann::json text = {{"event_type", event.name},
                           {"time", event.time},
                           {"insert_id", event.insertId},
                           {"device_id", event.deviceId},
                           {"session_id", event.sessionId},
                           {"event_properties", nlohmann::json::object()}};
    // A null pointer and an empty list both leave the empty object in place, so they read the same
    // in the text.
    if (event.properties != nullptr) {
        for (const auto& [name, value] : *event.properties) {
            std::visit([&](const auto& v) { text["event_properties"][name] = v; }, value);
        }
    }
    // Compact output that keeps valid UTF-8 as it is and puts a replacement character where bytes
    // are invalid, instead of throwing.
    return text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(EventTextTest, IsTheTextTheJsonLibraryWrites) {
    const EventProperties none;
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    // The names are out of order on purpose to the check: the library writes them sorted, a first.
    const EventProperties mixed{{"level_id", 4}, {"placement", "menu"}, {"b", -2147483647 - 1}, {"a", ""}};
    const EventProperties awkward{{"quote \" and \\", "tab\tnew\nline\x01\x1f\x7f"},
                                  {"ünï", "caf\xc3\xa9 \xe2\x82\xac"},
                                  {"broken", "a\xff\xc3z"}};
    struct Case {
        const char* what;
        EventFields event;
    };
    const Case cases[] = {
        {"no properties", {"tutorial_2_started", 1766545000123, "0123456789abcdef0123456789abcdef", "device-7", 42, nullptr}},
        {"an empty list", {"level_started", 0, "id", "", -1, &none}},
        {"numbers and strings", {"session_start", -5, "x", "d", 1766545000000, &mixed}},
        {"escapes, UTF-8 and invalid bytes", {"na\"me\x02\xe2\x82", 7, "i\\d", "dev\xc3\xa9", 3, &awkward}},
    };
    // One string serves all cases, so leftovers from a longer text would show up in the
    // comparison.
    std::string text = "left over from an earlier event";
    for (const Case& c : cases) {
        Engine::Analytics::WriteEventText(text, c.event);
        EXPECT_EQ(text, LibraryText(c.event)) << c.what;
    }
}

}  // namespace
