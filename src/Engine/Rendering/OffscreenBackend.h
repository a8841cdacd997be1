#pragma once

#include "Engine/Rendering/RenderBackend.h"
#include "Engine/Rendering/SoftwareCanvas.h"

namespace Engine {

// Frames drawn in memory only (headless runs and tests); needs no display.
class OffscreenBackend : public RenderBackend {
public:
    OffscreenBackend(int width, int height, int supersampling = 2) : canvas_(width, height, supersampling) {}

    int width() const override { return canvas_.width(); }
    int height() const override { return canvas_.height(); }
    Painter& BeginFrame(const Color& background) override { return canvas_.Begin(background); }
    void EndFrame() override { canvas_.Finish(); }
    const Image2D& frame() const override { return canvas_.frame(); }

private:
    SoftwareCanvas canvas_;
};

}  // namespace Engine
