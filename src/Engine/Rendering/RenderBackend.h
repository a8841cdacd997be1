#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Image2D.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

class PointerQueue;

// Where frames are drawn: a window or an offscreen picture. A frame is drawn
// between BeginFrame and EndFrame; afterwards frame() holds it.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Starts a frame cleared to `background`; the painter draws it until EndFrame.
    virtual Painter& BeginFrame(const Color& background) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame.
    virtual const Image2D& frame() const = 0;
    // Handles the system's events (a window's mouse, touch, resize and close),
    // pushing pointer events into `pointers`. Returns false once the user
    // asked to quit.
    virtual bool PumpEvents(PointerQueue& pointers) {
        (void)pointers;
        return true;
    }
};

}  // namespace Engine
