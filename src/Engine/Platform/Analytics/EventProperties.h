#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine::Analytics {

// The properties of one event: names to integers or strings.
using PropertyValue = std::variant<int, std::string>;
using EventProperties = std::map<std::string, PropertyValue, std::less<>>;

}  // namespace Engine::Analytics
