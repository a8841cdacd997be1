#include "Engine/Content/ContentCheck.h"

#include <algorithm>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Content/FileErrors.h"
#include "Engine/Content/ProjectFile.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/ScopedLogCapture.h"

namespace Engine {

std::vector<ContentError> CheckContent(const std::filesystem::path& contentRoot) {
    FileErrors projectErrors("project.json");
    const ProjectFile project = ReadProjectFile(contentRoot, projectErrors);
    std::vector<ContentError> problems = projectErrors.own();
    // A file that cannot be read, or scene entries that were refused, are reported already.
    const bool scenesReported = std::any_of(problems.begin(), problems.end(), [](const ContentError& problem) {
        return problem.pointer.empty() || problem.pointer.starts_with("/scenes");
    });
    if (const std::optional<ContentError> missing = MissingScenes(project); missing && !scenesReported) {
        problems.push_back(*missing);
    }

    RuntimeOptions options;
    options.project = project.settings;
    Runtime scratch(std::move(options));
    // What content code logs while it is read is not the check's output.
    ScopedLogCapture quiet;
    ContentDatabase& database = ContentDatabase::Open(scratch, contentRoot);
    for (const std::string& scene : project.scenes) {
        try {
            database.LoadScene(scene);
        } catch (const ContentLoadError&) {
            // Collected from the database below.
        }
    }
    database.LoadResources(TypeOf<Asset>());
    // Templates named by TemplateRefs load lazily in a game; here they load
    // now, and what they name in turn is followed too.
    for (std::size_t i = 0; i < database.TemplateReferences().size(); ++i) {
        const std::string path = database.TemplateReferences()[i].path;
        try {
            database.LoadTemplate(path);
        } catch (const ContentLoadError&) {
        }
    }
    for (const ContentError& problem : database.Problems()) {
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(problem);
    }
    return problems;
}

}  // namespace Engine
