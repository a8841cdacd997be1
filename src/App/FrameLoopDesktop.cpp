/*
 * Plays frames back to back on the calling thread and sleeps away what is left of each one's time
 * budget.
 */
#include <chrono>
#include <thread>

#include "App/FrameLoop.h"

namespace App {

int RunFrameLoop(std::unique_ptr<LoopBody> body, int frameRate) {
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration<double>(frameRate > 0 ? 1.0 / frameRate : 0.0);
    auto frameStart = Clock::now();
    while (body->Frame()) {
        if (frameRate <= 0) continue;
        const auto busy = Clock::now() - frameStart;
        if (busy < frameBudget) std::this_thread::sleep_for(frameBudget - busy);
        // Taken after the sleep, so a slow frame is not made up for by shorter ones later.
        frameStart = Clock::now();
    }
    return body->Finish();
}

int ProgramStatus(int status) { return status; }

}  // namespace App
