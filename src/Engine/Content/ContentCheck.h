#pragma once

#include <filesystem>
#include <vector>

#include "Engine/Content/ContentError.h"

namespace Engine {

// Reads project.json and every file reachable from it (its scenes, the
// templates and assets they use, the templates their TemplateRefs name, and
// the packaged resources), in a scratch runtime so that a running game is not
// disturbed, and returns every problem found; empty when all is well.
std::vector<ContentError> CheckContent(const std::filesystem::path& contentRoot);

}  // namespace Engine
