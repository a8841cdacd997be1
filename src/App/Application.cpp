#include "App/Application.h"


#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "App/InputScript.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/ContentCheck.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Rendering/OffscreenBackend.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/WindowBackend.h"
#include "Engine/UI/Screen.h"

namespace App {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

std::filesystem::path Application::DefaultContentDirectory() {
    const std::filesystem::path installed = ProgramDirectory() / ".." / "share" / "elastica" / "content";
    std::error_code error;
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
    std::optional<InputScript> script;
    if (options_.inputScript) script = InputScript::Load(*options_.inputScript);

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options_.seed;
    if (options_.dataDirectory) runtimeOptions.dataDirectory = *options_.dataDirectory;
    Engine::Runtime runtime(runtimeOptions);

    Engine::ContentDatabase& database = Engine::ContentDatabase::Open(runtime, content);
    const Engine::ProjectFile project = database.LoadProject();
    const int width = options_.windowWidth.value_or(project.launch.windowWidth);
    const int height = options_.windowHeight.value_or(project.launch.windowHeight);

    auto& renderSystem = runtime.GetSubsystem<Engine::RenderSystem>();
    if (options_.headless) {
        // Sound stays with the silent backend; only the kept frames are drawn.
        renderSystem.SetBackend(std::make_unique<Engine::OffscreenBackend>(width, height));
        renderSystem.SetDrawEveryFrame(false);
    } else {
        renderSystem.SetBackend(std::make_unique<Engine::WindowBackend>("Elastica", width, height));
        runtime.GetSubsystem<Engine::AudioSystem>().OpenDevice();
    }
    auto screenshot = [&] {
        if (!renderSystem.drawEveryFrame()) renderSystem.DrawFrame();
        renderSystem.SaveScreenshot(*options_.screenshot);
    };
    if (options_.safeArea) Engine::Screen::SetSafeArea(*options_.safeArea);
    if (runtime.sceneManager().SceneCount() == 0) {
        errors << "elastica: " << content.string() << "/project.json lists no scenes\n";
        return 1;
    }
    if (!runtime.sceneManager().LoadNow(0)) {
        errors << "elastica: the first scene cannot be loaded\n";
        return 1;
    }

    // Without a limit a window runs until it is closed; a headless run plays
    // the demo's length.
    std::optional<float> seconds = options_.seconds;
    if (options_.headless && !options_.frames && !seconds) seconds = project.launch.demoSeconds;

    auto& pointers = runtime.GetSubsystem<Engine::PointerQueue>();
    const auto frameBudget = std::chrono::duration<double>(1.0 / std::max(project.launch.frameRate, 1));
    auto frameStart = std::chrono::steady_clock::now();
    float deltaTime = kHeadlessFrame;
    bool screenshotTaken = false;
    for (int frame = 1;; ++frame) {
        if (!renderSystem.backend()->PumpEvents(pointers)) break;
        if (script) script->PushDue(runtime.clock().realtime + deltaTime, pointers);
        runtime.Tick(deltaTime);
        if (options_.screenshot && options_.screenshotFrame == frame) {
            screenshot();
            screenshotTaken = true;
        }
        if (options_.frames && frame >= *options_.frames) break;
        if (seconds && runtime.clock().realtime + 1e-6 >= *seconds) break;
        if (!options_.headless) {
            // Keep to the frame rate and measure the real frame time.
            const auto busy = std::chrono::steady_clock::now() - frameStart;
            if (busy < frameBudget) std::this_thread::sleep_for(frameBudget - busy);
            const auto now = std::chrono::steady_clock::now();
            deltaTime = std::chrono::duration<float>(now - frameStart).count();
            frameStart = now;
        }
    }
    if (options_.screenshot && !screenshotTaken) {
        if (options_.screenshotFrame) {
            errors << "elastica: the run ended before frame " << *options_.screenshotFrame
                   << "; the screenshot shows the last frame\n";
        }
        screenshot();
    }
    if (options_.screenshot) out << "screenshot: " << options_.screenshot->string() << "\n";
    return 0;
}

}  // namespace App
