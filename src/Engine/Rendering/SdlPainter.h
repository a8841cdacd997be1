#pragma once

#include <vector>

#include <SDL.h>

#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/TextCache.h"
#include "Engine/Rendering/TextureCache.h"

namespace Engine {

// A Painter on an SDL renderer whose target is `scale` times the painter's
// size in each direction (for supersampling): coordinates are scaled and
// flipped to the renderer's top-left origin, text is rasterised at the
// target's resolution. Given the renderer's target surface (a software
// renderer's), plain triangles are filled straight into it.
class SdlPainter : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, int width, int height, int scale, SDL_Surface* target = nullptr);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void FillTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                       const Image2D* image) override;
    void DrawText(std::string_view text, const Rect& rect, float fontSize, TextAlignment alignment,
                  const Color& color) override;
    Vector2 MeasureText(std::string_view text, float fontSize) override;

    // Starts a frame on a target to be filled with `background` first. The
    // fill is made before the first drawing, or left out when that drawing
    // is an opaque rectangle over the whole target (a background).
    void ClearBeforeDrawing(Color32 background);
    // Ends a frame: makes a fill still waiting, and lets the caches release
    // what was not used lately.
    void EndFrame();

private:
    int PixelSize(float fontSize) const;
    // Draws a quad that is an upright rectangle of one colour (textured
    // with the whole image, or plain), or a plain opaque one shaded from its
    // bottom to its top colour, as a rectangle copy or fill, which costs far
    // less than triangles. Returns false for any other shape.
    bool TryFillRectangle(std::span<const PaintVertex> vertices, std::span<const int> indices, const Image2D* image);
    // A column of `rows` pixels shaded from `bottom` to `top`, made again
    // only when one of them changes.
    const Image2D& Gradient(const Color& bottom, const Color& top, int rows);

    // Makes the fill ClearBeforeDrawing asked for, unless what is drawn
    // next covers the whole target opaquely (then it is not needed).
    void BeforeDrawing(bool coversTarget = false);
    // Whether `rect` (target pixels) covers the whole target.
    bool CoversTarget(const SDL_FRect& rect) const;

    // Plain triangles into target_, after what SDL was asked to draw before.
    void RasterizeTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    int width_;
    int height_;
    float scale_;
    std::vector<SDL_Vertex> vertices_;
    Image2D gradient_;
    Color gradientBottom_;
    Color gradientTop_;
    TextureCache textures_;
    TextCache texts_;
    bool clearPending_ = false;
    Color32 clear_;
};

}  // namespace Engine
