#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class FileErrors;

// Parses JSON text. A syntax error is reported with its byte offset, line and
// column, and yields nothing.
std::optional<nlohmann::json> ParseJson(std::string_view text, FileErrors& errors);

// Reads a whole file; false when it does not exist or cannot be read.
bool ReadTextFile(const std::filesystem::path& file, std::string& text);

// The kind of a JSON value for messages: "a string", "an array", "null".
std::string DescribeJson(const nlohmann::json& value);

// Reports an error unless `value` is a JSON object; returns whether it is.
bool ExpectObject(const nlohmann::json& value, const std::string& pointer, FileErrors& errors);

// Reports each member of an object whose key is not among `allowed`.
void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
               const std::string& pointer, FileErrors& errors);

// The member `key` of an object, or nullptr.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key);

}  // namespace Engine
