#include <emscripten.h>

#include "App/FrameLoop.h"

namespace App {
namespace {

// The body of the page's one run; it lives until the run is over.
std::unique_ptr<LoopBody>& RunningBody() {
    static std::unique_ptr<LoopBody> body;
    return body;
}

void AnimationFrame() {
    std::unique_ptr<LoopBody>& body = RunningBody();
    if (!body || body->Frame()) return;
    emscripten_cancel_main_loop();
    const int status = body->Finish();
    body.reset();
    EM_ASM({ if (Module.onRunEnded) Module.onRunEnded($0); }, status);
}

}  // namespace

int RunFrameLoop(std::unique_ptr<LoopBody> body, int /*frameRate*/) {
    // The browser paces the frames (its animation frames follow the display).
    RunningBody() = std::move(body);
    emscripten_set_main_loop(AnimationFrame, 0, false);
    return 0;
}

}  // namespace App
