#include <emscripten.h>

#include "App/FrameLoop.h"

namespace App {
namespace {

// The body of the page's one run; it lives as long as the page.
std::unique_ptr<LoopBody>& RunningBody() {
    static std::unique_ptr<LoopBody> body;
    return body;
}

void TellPageRunEnded(int status) {
    EM_ASM({ if (Module.onRunEnded) Module.onRunEnded($0); }, status);
}

bool finished = false;

void AnimationFrame() {
    std::unique_ptr<LoopBody>& body = RunningBody();
    if (!body || finished || body->Frame()) return;
    finished = true;
    emscripten_cancel_main_loop();
    // The body stays, so that the page keeps showing the run's last frame.
    TellPageRunEnded(body->Finish());
}

}  // namespace

int ProgramStatus(int status) {
    if (!RunningBody()) TellPageRunEnded(status);
    return status;
}

int RunFrameLoop(std::unique_ptr<LoopBody> body, int /*frameRate*/) {
    // The browser paces the frames (its animation frames follow the display).
    RunningBody() = std::move(body);
    emscripten_set_main_loop(AnimationFrame, 0, false);
    return 0;
}

}  // namespace App
