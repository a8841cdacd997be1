/*
 * Parses a template file's text and picks out the root's component type names and nested template
 * path, without building any objects.
 */
#include "Engine/Content/TemplateRootSummary.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::optional<TemplateRootSummary> SummarizeTemplateRoot(std::string_view text) {
    // The false argument turns off exceptions, so malformed text yields a discarded value that
    // fails the object test.
    const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_object()) return std::nullopt;
    TemplateRootSummary summary;
    auto components = root.find("components");
    if (components != root.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            // Malformed entries are skipped, not reported.
            if (!component.is_object()) continue;
            auto type = component.find("type");
            if (type != component.end() && type->is_string()) summary.componentTypes.push_back(type->get<std::string>());
        }
    }
    auto nested = root.find("template");
    if (nested != root.end() && nested->is_string()) summary.nestedTemplate = nested->get<std::string>();
    return summary;
}

}  // namespace Engine
