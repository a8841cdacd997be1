/*
 * The same scene is drawn twice, first by the fixture's own backend and then by an
 * AcceleratedCanvas on an SDL renderer, and the two pictures are compared pixel by pixel.
 * RendererBackend makes this possible without a GPU by letting SDL draw into a surface in memory,
 * which is copied into an Image2D at the end of a frame. An overlay adds text and a textured
 * square, so the comparison covers UI drawing as well as meshes. A last test checks which
 * constructor arguments the canvas refuses.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "Engine/Rendering/AcceleratedCanvas.h"
#include "Engine/Rendering/Overlays.h"
#include "Engine/Rendering/RenderBackend.h"
#include "RenderTest.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::MaterialShader;
using Engine::PrimitiveType;

// A renderer-only backend like a GPU window's: SDL's software renderer
// stands in for the GPU's, drawing into a surface that the test reads back.
class RendererBackend : public Engine::RenderBackend {
public:
    // Built from the bottom up: the renderer draws into the surface and the canvas draws through
    // the renderer. The frame gets its full size here, because EndFrame copies into it without
    // resizing.
    RendererBackend(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<Engine::AcceleratedCanvas>(renderer_, width, height, 2);
        frame_.width = width;
        frame_.height = height;
        frame_.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    ~RendererBackend() override {
        // The canvas has to go first because it uses the renderer. Left to the implicit member
        // destruction, it would be destroyed after this body, when the renderer and surface are
        // already gone.
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    int width() const override { return frame_.width; }
    int height() const override { return frame_.height; }
    Engine::Painter& BeginFrame(const Color& background) override { return canvas_->Begin(background); }
    void EndFrame() override {
        canvas_->Finish();
        // SDL may queue draw commands, so the surface is complete only after the flush. Copying
        // earlier could read an unfinished picture.
        SDL_RenderFlush(renderer_);
        for (int row = 0; row < frame_.height; ++row) {
            // Copied row by row because the surface's pitch may be larger than width * 4. The
            // RGBA32 format stores the bytes as red, green, blue, alpha on any byte order, which
            // is what lets them be copied straight into the frame's pixels.
            std::memcpy(&frame_.pixels[static_cast<std::size_t>(row) * frame_.width],
                        static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch,
                        static_cast<std::size_t>(frame_.width) * 4);
        }
    }
    const Engine::Image2D& frame() const override { return frame_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Engine::AcceleratedCanvas> canvas_;
    Engine::Image2D frame_;
};

// Text and a picture over the scene, as the UI draws them.
class UiOverlay : public Engine::OverlayDrawer {
public:
    UiOverlay() {
        badge_.width = 8;
        badge_.height = 8;
        badge_.pixels.assign(64, Color32(250, 200, 40, 255));
        // Darkens the pixels with equal column and row, indices 0, 9, 18 up to 63, which gives the
        // otherwise flat picture some detail for the scaling to reproduce.
        for (int i = 0; i < 8; ++i) badge_.pixels[static_cast<std::size_t>(i * 8 + i)] = Color32(20, 20, 20, 255);
    }
    void DrawOverlay(Engine::Painter& painter) override {
        painter.DrawText("Level 7", Engine::Rect(0, 120, 120, 30), 16, Engine::TextAlignment::MiddleCenter,
                         Color::white);
        // A 30 by 30 square showing the 8 by 8 picture, so a texel covers 3.75 pixels and the way
        // of scaling shows. The second texture coordinate runs against y: it is 1 at y 10 and 0 at
        // y 40.
        const Engine::PaintVertex corners[] = {{{10, 10}, Color::white, {0, 1}},
                                               {{40, 10}, Color::white, {1, 1}},
                                               {{40, 40}, Color::white, {1, 0}},
                                               {{10, 40}, Color(1, 1, 1, 1), {0, 0}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        painter.FillTriangles(corners, indices, &badge_);
    }

private:
    Engine::Image2D badge_;
};

class AcceleratedCanvasTest : public RenderingTests::RenderTest {
protected:
    AcceleratedCanvasTest() { engine().GetSubsystem<Engine::Overlays>().Add(overlay_); }
    // The overlay was added by reference, so it is taken out again before overlay_ is destroyed.
    ~AcceleratedCanvasTest() override { engine().GetSubsystem<Engine::Overlays>().Remove(overlay_); }

    void BuildScene() {
        Engine::Camera& camera = AddCamera({0, 1, -8}, {5, 0, 0});
        camera.SetBackgroundColor(Color(0.1f, 0.05f, 0.3f));
        camera.SetBackgroundBottomColor(Color(0.3f, 0.1f, 0.2f));
        AddMesh(PrimitiveType::Sphere, {-1, 0, 0}, &AddMaterial(Color(0.9f, 0.3f, 0.3f)));
        AddMesh(PrimitiveType::Cube, {1.5f, 0, 1}, &AddMaterial(Color(0.3f, 0.9f, 0.4f), MaterialShader::Unlit));
        AddMesh(PrimitiveType::Cylinder, {0, -2, 0}, &AddMaterial(Color(0.2f, 0.5f, 1, 0.6f)), {1.5f, 0.5f, 1.5f});
    }

    // Returns a copy. The first picture has to outlive its backend, which SetBackend replaces
    // before the second one is drawn.
    Engine::Image2D DrawnFrame() {
        Tick();
        return renderSystem().backend()->frame();
    }

private:
    UiOverlay overlay_;
};

TEST_F(AcceleratedCanvasTest, DrawsTheScenesPictureThroughARendererAsTheSoftwareCanvasDoes) {
    BuildScene();
    const Engine::Image2D software = DrawnFrame();
    renderSystem().SetBackend(std::make_unique<RendererBackend>(kWidth, kHeight));
    const Engine::Image2D accelerated = DrawnFrame();

    // Stops the test on a size mismatch, since the loop below indexes both pictures by the same
    // position.
    ASSERT_EQ(accelerated.pixels.size(), software.pixels.size());
    std::size_t close = 0;
    long long difference = 0;
    std::size_t lit = 0;
    for (std::size_t i = 0; i < software.pixels.size(); ++i) {
        const Color32& a = software.pixels[i];
        const Color32& b = accelerated.pixels[i];
        // The largest difference of the three channels decides. For (200, 100, 50) against (190,
        // 100, 70) it is 20, so that pixel is not counted as close.
        const int worst = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        difference += worst;
        if (worst <= 16) ++close;
        // The badge's yellow does not count as text here, because its blue of 40 is far below the
        // limit.
        if (b.r > 200 && b.g > 200 && b.b > 200) ++lit;  // the white text
    }
    const auto count = static_cast<double>(software.pixels.size());
    EXPECT_GE(static_cast<double>(close) / count, 0.985);
    EXPECT_LE(static_cast<double>(difference) / count, 1.5);  // nearest scaling, not averaging, fails both
    EXPECT_GT(lit, 20u);
    const Color32 badge = Pixel(30, 33);  // the picture's yellow, off its diagonal
    EXPECT_GT(badge.r, 230);
    EXPECT_GT(badge.g, 180);
    EXPECT_LT(badge.b, 60);
}

TEST(AcceleratedCanvas, RefusesARendererThatCannotDrawIntoATexture) {
    EXPECT_THROW(Engine::AcceleratedCanvas(nullptr, 120, 160, 2), std::runtime_error);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The remaining two cases use a working renderer, so the exception can come only from the size
    // of zero or from the last argument.
    EXPECT_THROW(Engine::AcceleratedCanvas(renderer, 0, 160, 2), std::invalid_argument);
    EXPECT_THROW(Engine::AcceleratedCanvas(renderer, 120, 160, 5), std::invalid_argument);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
