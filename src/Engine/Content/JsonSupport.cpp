/*
 * Reads text files and parses JSON, turning parse failures into problems of the file instead of
 * exceptions. ReadTextFile only returns false, leaving the report to its caller, while ParseJson,
 * ExpectObject and CheckKeys write to FileErrors. Callers test a value with ExpectObject before
 * passing it to CheckKeys, which relies on that.
 */
#include "Engine/Content/JsonSupport.h"

#include <fstream>
#include <iterator>

#include "Engine/Content/FileErrors.h"

namespace Engine {

std::optional<nlohmann::json> ParseJson(std::string_view text, FileErrors& errors) {
    // The parser takes a zero byte for the end of the text and would ignore
    // whatever follows it.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        // Counted from one, so a zero byte at the very start is byte 1.
        errors.Add("", "invalid JSON at byte " + std::to_string(zero + 1) + ": the file contains a zero byte");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // what() reads "[json.exception.parse_error.101] parse error at line 2, column 5: ...".
        std::string detail = error.what();
        // Drops the library's bracketed tag and the two characters "] ", so the message starts at
        // "parse error at line".
        const std::size_t tag = detail.find("] ");
        if (tag != std::string::npos) detail = detail.substr(tag + 2);
        errors.Add("", "invalid JSON at byte " + std::to_string(error.byte) + ": " + detail);
    } catch (const nlohmann::json::exception& error) {
        std::string detail = error.what();
        const std::size_t tag = detail.find("] ");
        if (tag != std::string::npos) detail = detail.substr(tag + 2);
        errors.Add("", "invalid JSON: " + detail);
    }
    return std::nullopt;
}

bool ReadTextFile(const std::filesystem::path& file, std::string& text) {
    std::error_code error;
    // The overload with an error code returns false for a missing or unreachable file instead of
    // throwing, and directories are turned away before a stream is opened on them.
    if (!std::filesystem::is_regular_file(file, error)) return false;
    // Binary mode keeps line endings as they are, so byte positions in messages match the file on
    // disk.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return !stream.bad();
}

std::string DescribeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        // The parser stores 3 as unsigned and -3 as signed, and both read as an integer; 3.0 is a
        // float and reads as a number.
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

bool ExpectObject(const nlohmann::json& value, const std::string& pointer, FileErrors& errors) {
    if (value.is_object()) return true;
    errors.Add(pointer, "expected an object, not " + DescribeJson(value));
    return false;
}

void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
               const std::string& pointer, FileErrors& errors) {
    // The value must be an object, since key() throws on an iterator into an array. Unknown keys
    // don't stop the loop, so one pass reports them all.
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool known = false;
        for (std::string_view key : allowed) known = known || member.key() == key;
        if (known) continue;
        std::string expected;
        for (std::string_view key : allowed) expected += (expected.empty() ? "" : ", ") + std::string(key);
        errors.Add(PointerTo(pointer, member.key()), "unknown key \"" + member.key() + "\" (expected " + expected + ")");
    }
}

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    // Points into `object`, so it is valid only while that lives and the member stays in place. A
    // member whose value is null still gives a non-null pointer; nullptr means there is no such
    // key.
    return found == object.end() ? nullptr : &*found;
}

}  // namespace Engine
