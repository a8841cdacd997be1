/*
 * Builds an event's JSON by appending to one string, without a JSON tree. WriteEventText writes
 * the braces and keys as literals, already in sorted order, and AppendString and AppendNumber fill
 * in the values. The property names come sorted from their map.
 */
#include "Engine/Platform/Analytics/EventText.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <variant>

namespace Engine::Analytics {

namespace {

// Bytes from 0x80 up are refused too, though JSON allows them raw, since their UTF-8 is yet to be
// checked.
bool NeedsNoEscape(std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

// Printable ASCII goes in as it is; anything else (escapes, UTF-8 to check)
// goes through the JSON library's writer.
void AppendString(std::string& text, std::string_view value) {
    if (NeedsNoEscape(value)) {
        text += '"';
        text += value;
        text += '"';
        return;
    }
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendNumber(std::string& text, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

}  // namespace

void WriteEventText(std::string& text, const EventFields& event) {
    text.assign(R"({"device_id":)");
    AppendString(text, event.deviceId);
    text += R"(,"event_properties":{)";
    // Without properties the braces stay empty: "event_properties":{}.
    if (event.properties != nullptr) {
        bool first = true;
        for (const auto& [name, value] : *event.properties) {
            if (!first) text += ',';
            first = false;
            AppendString(text, name);
            text += ':';
            if (const int* number = std::get_if<int>(&value)) {
                AppendNumber(text, *number);
            } else {
                AppendString(text, std::get<std::string>(value));
            }
        }
    }
    text += R"(},"event_type":)";
    AppendString(text, event.name);
    text += R"(,"insert_id":)";
    AppendString(text, event.insertId);
    text += R"(,"session_id":)";
    AppendNumber(text, event.sessionId);
    text += R"(,"time":)";
    AppendNumber(text, event.time);
    text += '}';
}

}  // namespace Engine::Analytics
