#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/ContentError.h"
#include "Engine/Core/ProjectSettings.h"

namespace Engine {

class FileErrors;
class Runtime;
class Type;

// How the application starts: "launch" in project.json.
struct LaunchSettings {
    // The largest width or height of the window (and of a headless picture).
    static constexpr int kLargestWindowSide = 16384;
    int windowWidth = 540;
    int windowHeight = 960;
    int frameRate = 60;
    // The headless demo: how long it plays and how many of the first levels.
    float demoSeconds = 60;
    int demoLevels = 3;
};

struct ExecutionOrderEntry {
    const Type* type = nullptr;
    int order = 0;
};

// content/project.json:
// {"scenes": ["scenes/Bootstrap.scene.json", ...],
//  "physics": {"gravity": [x, y, z], "fixedDeltaTime": s, "maximumDeltaTime": s},
//  "tags": ["Pin", ...]                 (added to Untagged, MainCamera, Player),
//  "layers": {"Pins": 8, ...} (names at indices) | ["Default", ...] (all 32),
//  "executionOrder": {"Full.Type.Name": order, ...},
//  "launch": {"window": [w, h], "frameRate": n, "demoSeconds": s, "demoLevels": n}}
// Every key is optional.
struct ProjectFile {
    std::vector<std::string> scenes;
    ProjectSettings settings;
    std::vector<ExecutionOrderEntry> executionOrder;
    LaunchSettings launch;
};

// Reads <contentRoot>/project.json; throws ContentLoadError listing every problem.
ProjectFile ReadProjectFile(const std::filesystem::path& contentRoot);
// The same, reporting problems to `errors` and keeping what was valid.
ProjectFile ReadProjectFile(const std::filesystem::path& contentRoot, FileErrors& errors);

// What a game needs of a readable project: a scene to start with. The
// problem, when the project lists no scene, as --check-content and the
// application both report it.
std::optional<ContentError> MissingScenes(const ProjectFile& project);

// Puts the project's settings into the runtime (project settings and its
// clock's steps) and sets the execution orders, which hold for the whole
// program.
void ApplyProjectFile(const ProjectFile& project, Runtime& runtime);

}  // namespace Engine
