#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "App/FrameLoop.h"
#include "App/LevelReport.h"
#include "App/Options.h"
#include "App/PointerDriver.h"
#include "Engine/Content/ProjectFile.h"
#include "Engine/Core/Runtime.h"

namespace Engine {
class RenderSystem;
struct Image2D;
}

namespace App {

// One run of the content's first scene, as the options ask: a window with
// sound or headless, the pointer drivers asked every frame, the frames until
// the window closes or the run's length is played, and the screenshot. The
// frames are driven by the frame loop (App/FrameLoop.h), one call each.
//
// The steps in order: Begin (the backends, then the first scene), Frame as
// long as it returns true, Finish (the screenshot). Settings that the game
// reads when it starts belong in Begin before the scene loads; anything that
// watches the running game (lines on `out`, say) is set up there after it.
class Session final : public LoopBody {
public:
    Session(Options options, const std::filesystem::path& content, std::ostream& out, std::ostream& errors,
            std::vector<std::unique_ptr<PointerDriver>> drivers);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the backends and loads the first scene; false (with the reason
    // on `errors`) when the run cannot start.
    bool Begin();
    bool Frame() override;
    // Returns the process exit status.
    int Finish() override;

    // The frames per second a window keeps to; 0 for a headless run, which
    // plays as fast as it can.
    int FrameRate() const;
    // The last frame drawn (empty before the first).
    const Engine::Image2D& LastFrame() const;

private:
    static Engine::RuntimeOptions RuntimeOptionsOf(const Options& options);

    void SetUpBackends();
    bool Start();
    float NextDeltaTime();
    void DrawAndSaveScreenshot();
    // 1, with a message, when a scene failed to load or a component failed
    // to start during the run; else 0.
    int StartFaultStatus();

    const Options options_;
    std::filesystem::path content_;
    std::ostream& out_;
    std::ostream& errors_;
    Engine::Runtime runtime_;
    Engine::ProjectFile project_;
    Engine::RenderSystem& renderSystem_;
    std::vector<std::unique_ptr<PointerDriver>> drivers_;
    std::unique_ptr<LevelReport> levelReport_;
    std::optional<float> seconds_;
    int frame_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastFrameStart_;
    bool screenshotTaken_ = false;
};

}  // namespace App
