#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Core/Subsystem.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/RenderBackend.h"
#include "Engine/Rendering/SceneBatch.h"

namespace Engine {

class Runtime;

// Draws each frame, last in the frame, through the configured backend: the
// 3D scene as the main camera sees it (cleared to its background colour),
// then the overlays (the UI). Without a backend nothing is drawn.
class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(Runtime& runtime) : runtime_(runtime) {}

    // Takes the backend and sets the screen size to its size.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }
    Lighting& lighting() { return lighting_; }

    // Whether Render draws every frame (the default). A headless run that only
    // keeps screenshots switches it off and draws the frames it keeps with
    // DrawFrame: a frame's picture never depends on earlier frames drawn.
    void SetDrawEveryFrame(bool everyFrame) { drawEveryFrame_ = everyFrame; }
    bool drawEveryFrame() const { return drawEveryFrame_; }

    void Render() override;
    // Draws a frame of the scene as it is now. Throws std::logic_error
    // without a backend.
    void DrawFrame();
    // Writes the last drawn frame as a PNG file; throws std::runtime_error
    // naming the file when there is no frame or it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    static void DrawBackgroundGradient(Painter& painter, const Camera& camera);

    Runtime& runtime_;
    std::unique_ptr<RenderBackend> backend_;
    Lighting lighting_;
    SceneBatch batch_;
    bool drawEveryFrame_ = true;
};

}  // namespace Engine
