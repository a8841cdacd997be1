#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

#include "App/LevelReport.h"
#include "App/Options.h"
#include "App/PointerDriver.h"
#include "Engine/Content/ProjectFile.h"
#include "Engine/Core/Runtime.h"

namespace Engine {
class RenderSystem;
}

namespace App {

// One run of the content's first scene, as the options ask: a window with
// sound or headless, the pointer drivers asked every frame, the frame loop
// until the window closes or the run's length is played, and the screenshot.
//
// The steps of Run in order: the backends, Start (the first scene), the
// frames, the screenshot. Settings that the game reads when it starts belong
// in Start before the scene loads; anything that watches the running game
// (lines on `out`, say) is set up there after it.
class Session {
public:
    Session(const Options& options, const std::filesystem::path& content, std::ostream& out, std::ostream& errors,
            std::vector<std::unique_ptr<PointerDriver>> drivers);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Returns the process exit status.
    int Run();

private:
    static Engine::RuntimeOptions RuntimeOptionsOf(const Options& options);

    void SetUpBackends();
    bool Start();
    void RunFrames();
    void DrawAndSaveScreenshot();

    const Options& options_;
    std::filesystem::path content_;
    std::ostream& out_;
    std::ostream& errors_;
    Engine::Runtime runtime_;
    Engine::ProjectFile project_;
    Engine::RenderSystem& renderSystem_;
    std::vector<std::unique_ptr<PointerDriver>> drivers_;
    std::unique_ptr<LevelReport> levelReport_;
    bool screenshotTaken_ = false;
};

}  // namespace App
