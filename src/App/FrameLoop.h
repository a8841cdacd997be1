#pragma once

#include <memory>

namespace App {

// What the frame loop drives: one frame per call, then the end of the run.
class LoopBody {
public:
    virtual ~LoopBody() = default;
    // Plays one frame; false once the run is over.
    virtual bool Frame() = 0;
    // Ends the run after its last frame; returns the process exit status.
    virtual int Finish() = 0;
};

// Runs `body` frame after frame, at most `frameRate` frames per second (0: as
// fast as it goes). On a desktop the call returns Finish()'s status once
// Frame() returns false. In the browser a page may not block, so the call
// hands the body to the page's animation frames and returns 0 at once; the
// page finishes the body when its run is over.
int RunFrameLoop(std::unique_ptr<LoopBody> body, int frameRate);

// What `main` returns for a program whose work returned `status`. In a
// browser a run handed to the page is not over yet when `main` returns; a
// program that ended without one (a bad option, content that cannot load)
// tells the page its status here.
int ProgramStatus(int status);

}  // namespace App
