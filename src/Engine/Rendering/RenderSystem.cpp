/*
 * Draws a frame in layers, each over the one before: the clear colour, an optional gradient, the
 * scene's triangles, then the overlays. The renderers only append to the batch, which paints them
 * together once it has them all.
 */
#include "Engine/Rendering/RenderSystem.h"

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Overlays.h"
#include "Engine/Rendering/PngFile.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Screen.h"

namespace Engine {

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    // Passing null removes the backend and leaves the screen size as it was.
    if (backend_) Screen::SetSize(backend_->width(), backend_->height());
}

void RenderSystem::Render() {
    if (backend_ && drawEveryFrame_) DrawFrame();
}

void RenderSystem::DrawFrame() {
    if (!backend_) throw std::logic_error("RenderSystem.DrawFrame: no backend is set");
    Camera* camera = Camera::main();
    Painter& painter = backend_->BeginFrame(camera ? camera->backgroundColor() : Color::black);
    // Without a main camera the overlays are still drawn, over black.
    if (camera != nullptr) {
        DrawBackgroundGradient(painter, *camera);
        // Must precede AppendTo: it drops the last frame's triangles and takes the view they are
        // projected with.
        batch_.Begin(*camera, lighting_);
        for (Renderer* renderer : runtime_.GetSubsystem<RenderWorld>().renderers()) renderer->AppendTo(batch_);
        batch_.Draw(painter);
    }
    runtime_.GetSubsystem<Overlays>().DrawAll(painter);
    backend_->EndFrame();
}

void RenderSystem::DrawBackgroundGradient(Painter& painter, const Camera& camera) {
    const Color& bottom = camera.backgroundBottomColor();
    // A bottom colour with zero alpha turns the gradient off.
    if (bottom.a <= 0) return;
    // Both ends are made opaque, so the gradient hides the clear colour.
    const Color top{camera.backgroundColor().r, camera.backgroundColor().g, camera.backgroundColor().b, 1};
    const Color opaqueBottom{bottom.r, bottom.g, bottom.b, 1};
    const auto w = static_cast<float>(painter.width());
    const auto h = static_cast<float>(painter.height());
    const PaintVertex corners[] = {{{0, 0}, opaqueBottom, {}}, {{w, 0}, opaqueBottom, {}},
                                   {{w, h}, top, {}},          {{0, h}, top, {}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    painter.FillTriangles(corners, indices, nullptr);
}

void RenderSystem::SaveScreenshot(const std::filesystem::path& file) const {
    if (!backend_) throw std::runtime_error("Screenshot " + file.string() + ": nothing is being drawn");
    PngFile::Write(backend_->frame(), file);
}

}  // namespace Engine
