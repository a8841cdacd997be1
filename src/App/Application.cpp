/*
 * Decides what a run of the program does and turns the outcome into an exit status. Help comes
 * before a content check, a check before the gallery, and playing is what remains, so with several
 * of these options set the earlier one wins. For playing, an input script is loaded before the
 * session exists; its driver moves into the session, which in turn moves into the frame loop.
 */
#include "App/Application.h"

#include <memory>
#include <ostream>
#include <vector>

#include "App/FrameLoop.h"
#include "App/Gallery.h"
#include "App/InputScript.h"
#include "App/Session.h"
#include "Engine/Content/ContentCheck.h"

namespace App {
namespace {

// Follows Linux's link to the running executable; an empty path means that the link could not be
// read.
std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

std::filesystem::path Application::DefaultContentDirectory() {
    const std::filesystem::path installed = ProgramDirectory() / ".." / "share" / "elastica" / "content";
    std::error_code error;
    // Looks for the project file, not just the folder. The result loses its "..":
    // /usr/bin/../share/elastica/content becomes /usr/share/elastica/content.
    if (std::filesystem::exists(installed / "project.json", error)) return installed.lexically_normal();
    return std::filesystem::path(ELASTICA_SOURCE_DIR) / "content";
}

int Application::Run(std::ostream& out, std::ostream& errors) {
    if (options_.help) {
        out << Options::Usage();
        return 0;
    }
    const std::filesystem::path content = options_.contentDirectory.value_or(DefaultContentDirectory());
    if (options_.checkContent) return CheckContent(content, out, errors);
    if (options_.gallery) return Gallery(options_, content, out, errors).Run();
    return Play(content, out, errors);
}

int Application::CheckContent(const std::filesystem::path& content, std::ostream& out, std::ostream& errors) const {
    const std::vector<Engine::ContentError> problems = Engine::CheckContent(content);
    if (problems.empty()) {
        out << "content " << content.string() << ": no problems\n";
        return 0;
    }
    for (const Engine::ContentError& problem : problems) errors << problem.ToString() << "\n";
    errors << "content " << content.string() << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return 1;
}

int Application::Play(const std::filesystem::path& content, std::ostream& out, std::ostream& errors) const {
    // The drivers come first, so that a bad input script stops the run
    // before anything opens.
    std::vector<std::unique_ptr<PointerDriver>> drivers;
    // A copy, since the script's level fills in a missing one here; a level given in the options
    // wins.
    Options runOptions = options_;
    if (options_.inputScript) {
        auto script = std::make_unique<InputScript>(InputScript::Load(*options_.inputScript));
        if (!runOptions.level) runOptions.level = script->level();
        drivers.push_back(std::move(script));
    }
    auto session = std::make_unique<Session>(std::move(runOptions), content, out, errors, std::move(drivers));
    if (!session->Begin()) return 1;
    // Read before the call below, because the session is moved away there.
    const int frameRate = session->FrameRate();
    return RunFrameLoop(std::move(session), frameRate);
}

}  // namespace App
