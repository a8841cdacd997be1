#include "App/Session.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "App/LevelBot.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/OffscreenBackend.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/WindowBackend.h"
#include "Engine/UI/Screen.h"

namespace App {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

}  // namespace

Engine::RuntimeOptions Session::RuntimeOptionsOf(const Options& options) {
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    if (options.dataDirectory) runtimeOptions.dataDirectory = *options.dataDirectory;
    return runtimeOptions;
}

Session::Session(const Options& options, const std::filesystem::path& content, std::ostream& out,
                 std::ostream& errors, std::vector<std::unique_ptr<PointerDriver>> drivers)
    : options_(options),
      content_(content),
      out_(out),
      errors_(errors),
      runtime_(RuntimeOptionsOf(options)),
      project_(Engine::ContentDatabase::Open(runtime_, content).LoadProject()),
      renderSystem_(runtime_.GetSubsystem<Engine::RenderSystem>()),
      drivers_(std::move(drivers)) {}

int Session::Run() {
    SetUpBackends();
    if (!Start()) return 1;
    RunFrames();
    if (options_.screenshot) {
        if (!screenshotTaken_) {
            if (options_.screenshotFrame) {
                errors_ << "elastica: the run ended before frame " << *options_.screenshotFrame
                        << "; the screenshot shows the last frame\n";
            }
            DrawAndSaveScreenshot();
        }
        out_ << "screenshot: " << options_.screenshot->string() << "\n";
    }
    return 0;
}

void Session::SetUpBackends() {
    const int width = options_.windowWidth.value_or(project_.launch.windowWidth);
    const int height = options_.windowHeight.value_or(project_.launch.windowHeight);
    if (options_.headless) {
        // Sound stays with the silent backend; only the kept frames are drawn.
        renderSystem_.SetBackend(std::make_unique<Engine::OffscreenBackend>(width, height));
        renderSystem_.SetDrawEveryFrame(false);
    } else {
        renderSystem_.SetBackend(std::make_unique<Engine::WindowBackend>("Elastica", width, height));
        runtime_.GetSubsystem<Engine::AudioSystem>().OpenDevice();
    }
    if (options_.safeArea) Engine::Screen::SetSafeArea(*options_.safeArea);
}

bool Session::Start() {
    if (runtime_.sceneManager().SceneCount() == 0) {
        errors_ << "elastica: " << (content_ / "project.json").string() << " lists no scenes\n";
        return false;
    }
    if (options_.level) {
        runtime_.storedSettings().SetInt(Core::Levels::LevelManager::LevelNumberKey, *options_.level);
    }
    // Headless runs report the level events; the report follows every
    // scene load, the first one included.
    levelReport_ = std::make_unique<LevelReport>(runtime_, options_.headless ? &out_ : nullptr, options_.holdFire);
    if (options_.autoplay) drivers_.push_back(std::make_unique<LevelBot>(runtime_, project_.launch.demoLevels));
    if (!runtime_.sceneManager().LoadNow(0)) {
        errors_ << "elastica: the first scene cannot be loaded\n";
        return false;
    }
    return true;
}

void Session::RunFrames() {
    // Without a limit a window runs until it is closed; a headless run plays
    // the demo's length.
    std::optional<float> seconds = options_.seconds;
    if (options_.headless && !options_.frames && !seconds) seconds = project_.launch.demoSeconds;

    auto& pointers = runtime_.GetSubsystem<Engine::PointerQueue>();
    const auto frameBudget = std::chrono::duration<double>(1.0 / std::max(project_.launch.frameRate, 1));
    auto frameStart = std::chrono::steady_clock::now();
    float deltaTime = kHeadlessFrame;
    for (int frame = 1;; ++frame) {
        if (!renderSystem_.backend()->PumpEvents(pointers)) break;
        const double frameEnd = runtime_.clock().realtime + deltaTime;
        for (const auto& driver : drivers_) driver->PushDue(frameEnd, pointers);
        runtime_.Tick(deltaTime);
        if (options_.screenshot && options_.screenshotFrame == frame) {
            DrawAndSaveScreenshot();
            screenshotTaken_ = true;
        }
        if (options_.frames && frame >= *options_.frames) break;
        if (seconds && runtime_.clock().realtime + 1e-6 >= *seconds) break;
        if (!options_.headless) {
            // Keep to the frame rate and measure the real frame time.
            const auto busy = std::chrono::steady_clock::now() - frameStart;
            if (busy < frameBudget) std::this_thread::sleep_for(frameBudget - busy);
            const auto now = std::chrono::steady_clock::now();
            deltaTime = std::chrono::duration<float>(now - frameStart).count();
            frameStart = now;
        }
    }
}

void Session::DrawAndSaveScreenshot() {
    if (!renderSystem_.drawEveryFrame()) renderSystem_.DrawFrame();
    renderSystem_.SaveScreenshot(*options_.screenshot);
}

}  // namespace App
