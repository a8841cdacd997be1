#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a template file's root carries, read from its JSON without building
// the template, so that a TemplateRef can be checked while its template stays
// unloaded.
struct TemplateRootSummary {
    std::vector<std::string> componentTypes;  // the "type" of each root component
    std::string nestedTemplate;               // the root's "template" when it is an instance
};

// Nothing when the text is not JSON with an object at the top.
std::optional<TemplateRootSummary> SummarizeTemplateRoot(std::string_view text);

}  // namespace Engine
