/*
 * Carries one run of the game from its options to its exit status. Begin sets up drawing and
 * sound, then loads the first scene; Frame is called next until it returns false, and Finish saves
 * a screenshot that is still owed and gives the status. Within a frame, window events and the
 * drivers fill the pointer queue before the runtime ticks. Headless runs step by a fixed time,
 * while windows measure theirs unless told otherwise.
 */
#include "App/Session.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>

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

// Also the step of a --fixed-dt window, and of a measured window's first frame, which has no
// earlier one to measure from.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// In a browser the level lines go to the page's console, where tests and
// curious players read them.
#ifdef __EMSCRIPTEN__
constexpr bool kReportsInWindow = true;
#else
constexpr bool kReportsInWindow = false;
#endif

}  // namespace

// Runs inside the constructor's initializer list, so it works from its argument and touches no
// member.
Engine::RuntimeOptions Session::RuntimeOptionsOf(const Options& options) {
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    if (options.dataDirectory) runtimeOptions.dataDirectory = *options.dataDirectory;
    return runtimeOptions;
}

// Members are initialized in the order of their declaration, whatever the order here: options_
// must be declared before runtime_, and runtime_ before project_ and renderSystem_, which are
// built from it.
Session::Session(Options options, const std::filesystem::path& content, std::ostream& out,
                 std::ostream& errors, std::vector<std::unique_ptr<PointerDriver>> drivers)
    : options_(std::move(options)),
      content_(content),
      out_(out),
      errors_(errors),
      runtime_(RuntimeOptionsOf(options_)),
      project_(Engine::ContentDatabase::Open(runtime_, content).LoadProject()),
      renderSystem_(runtime_.GetSubsystem<Engine::RenderSystem>()),
      drivers_(std::move(drivers)) {}

bool Session::Begin() {
    // Comes before Start so that the first scene loads with the backend and the safe area in
    // place.
    SetUpBackends();
    if (!Start()) return false;
    // Without a limit a window runs until it is closed; a headless run plays
    // the demo's length.
    seconds_ = options_.seconds;
    // Any limit on the command line switches the demo's length off, so "--headless --frames 100"
    // runs by frames alone.
    if (options_.headless && !options_.frames && !seconds_) seconds_ = project_.launch.demoSeconds;
    return true;
}

int Session::FrameRate() const { return options_.headless ? 0 : std::max(project_.launch.frameRate, 1); }

bool Session::Frame() {
    ++frame_;
    auto& pointers = runtime_.GetSubsystem<Engine::PointerQueue>();
    // Ends the run before the drivers and the tick, so this last, counted frame is not played.
    if (!renderSystem_.backend()->PumpEvents(pointers)) return false;
    const float deltaTime = NextDeltaTime();
    // Drivers get the time at which this frame ends: at 1.0 with a step of 1/60, an event due at
    // 1.01 is pushed now and not one frame late.
    const double frameEnd = runtime_.clock().realtime + deltaTime;
    for (const auto& driver : drivers_) driver->PushDue(frameEnd, pointers);
    runtime_.Tick(deltaTime);
    // An empty screenshotFrame equals no frame number. The test stands before the limits below, so
    // frame 10 of a 10-frame run is still saved here.
    if (options_.screenshot && options_.screenshotFrame == frame_) {
        DrawAndSaveScreenshot();
        screenshotTaken_ = true;
    }
    if (options_.frames && frame_ >= *options_.frames) return false;
    // The margin absorbs rounding: a sum of steps that lands just under the limit would otherwise
    // cost one more frame.
    if (seconds_ && runtime_.clock().realtime + 1e-6 >= *seconds_) return false;
    return true;
}

float Session::NextDeltaTime() {
    // A headless run is deterministic; a window measures the real frame time.
    if (options_.headless || options_.fixedDeltaTime) return kHeadlessFrame;
    // The steady clock does not jump when the system time is changed. The step runs from the
    // previous call to this one, so it covers the whole previous frame.
    const auto now = std::chrono::steady_clock::now();
    const float deltaTime =
        lastFrameStart_ ? std::chrono::duration<float>(now - *lastFrameStart_).count() : kHeadlessFrame;
    lastFrameStart_ = now;
    return deltaTime;
}

int Session::Finish() {
    // Only a headless run reports failed loads and starts through its status; a window run returns
    // 0.
    const int status = options_.headless ? StartFaultStatus() : 0;
    if (options_.screenshot) {
        // Without --at-frame this is the normal path; with it, the run ended too early, and the
        // last frame is saved after a message.
        if (!screenshotTaken_) {
            if (options_.screenshotFrame) {
                errors_ << "elastica: the run ended before frame " << *options_.screenshotFrame
                        << "; the screenshot shows the last frame\n";
            }
            DrawAndSaveScreenshot();
        }
        out_ << "screenshot: " << options_.screenshot->string() << "\n";
    }
    return status;
}

int Session::StartFaultStatus() {
    const int failedLoads = runtime_.sceneManager().failedLoads();
    const std::size_t failedStarts = runtime_.startFailures();
    if (failedLoads == 0 && failedStarts == 0) return 0;
    errors_ << "elastica: the game did not start cleanly (" << failedLoads
            << (failedLoads == 1 ? " scene load" : " scene loads") << " and " << failedStarts
            << (failedStarts == 1 ? " component" : " components") << " failed; see the errors above)\n";
    return 1;
}

const Engine::Image2D& Session::LastFrame() const { return renderSystem_.backend()->frame(); }

void Session::SetUpBackends() {
    const int width = options_.windowWidth.value_or(project_.launch.windowWidth);
    const int height = options_.windowHeight.value_or(project_.launch.windowHeight);
    if (options_.headless) {
        // Sound stays with the silent backend; only the kept frames are drawn.
        renderSystem_.SetBackend(std::make_unique<Engine::OffscreenBackend>(width, height));
        // With drawing per frame off, DrawAndSaveScreenshot has to draw the frame it saves.
        renderSystem_.SetDrawEveryFrame(false);
    } else {
        // A window draws on the GPU when it has one, unless the run keeps a
        // screenshot (the software canvas's picture, as offscreen).
        const Engine::WindowDrawing drawing =
            options_.screenshot ? Engine::WindowDrawing::KeepFrames : Engine::WindowDrawing::Fastest;
        renderSystem_.SetBackend(std::make_unique<Engine::WindowBackend>("Elastica", width, height, drawing));
        runtime_.GetSubsystem<Engine::AudioSystem>().OpenDevice();
    }
    if (options_.safeArea) Engine::Screen::SetSafeArea(*options_.safeArea);
}

// All that must act on the first scene comes before LoadNow: the stored level number, the report
// and the bot, which both subscribe to scene loads in their constructors.
bool Session::Start() {
    if (const std::optional<Engine::ContentError> missing = Engine::MissingScenes(project_)) {
        errors_ << "elastica: " << content_.string() << ": " << missing->ToString() << "\n";
        return false;
    }
    if (options_.level) {
        runtime_.storedSettings().SetInt(Core::Levels::LevelManager::LevelNumberKey, *options_.level);
    }
    // Headless runs report the level events; the report follows every
    // scene load, the first one included.
    levelReport_ = std::make_unique<LevelReport>(runtime_, options_.headless || kReportsInWindow ? &out_ : nullptr,
                                                 options_.holdFire);
    // The demo plays its few levels; a run of a given length plays on to the
    // last level.
    const bool demo = !options_.seconds && !options_.frames;
    // Joins the list last, so the bot pushes its events after the drivers passed in. With --frames
    // or --seconds it gets the largest int as its goal, which leaves the last level as its
    // stopping point.
    if (options_.autoplay) {
        drivers_.push_back(
            std::make_unique<LevelBot>(runtime_, demo ? project_.launch.demoLevels : std::numeric_limits<int>::max()));
    }
    if (!runtime_.sceneManager().LoadNow(0)) {
        errors_ << "elastica: the first scene cannot be loaded\n";
        return false;
    }
    return true;
}

void Session::DrawAndSaveScreenshot() {
    // When each frame is drawn anyway, the picture is already there.
    if (!renderSystem_.drawEveryFrame()) renderSystem_.DrawFrame();
    renderSystem_.SaveScreenshot(*options_.screenshot);
}

}  // namespace App
