#pragma once

#include <span>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Image2D.h"

namespace Engine {

// Where text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct PaintVertex {
    Vector2 position;  // screen pixels, origin at the bottom left, y up
    Color color;
    Vector2 uv;        // texture coordinates, (0, 0) at the image's top left
};

// Draws 2D shapes over the rendered scene, in screen pixels with the origin
// at the bottom left. Each backend (window, offscreen) provides one for the
// frame being drawn; what is drawn later covers what was drawn earlier.
class Painter {
public:
    virtual ~Painter() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Triangles (three indices each), coloured per vertex and, with an image,
    // textured (the image's colour multiplied by the vertex colour).
    virtual void FillTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                               const Image2D* image) = 0;
    // Text in the UI font at a size in pixels, laid out inside `rect`,
    // wrapped at its width.
    virtual void DrawText(std::string_view text, const Rect& rect, float fontSize, TextAlignment alignment,
                          const Color& color) = 0;
    // The size in pixels of a line of text.
    virtual Vector2 MeasureText(std::string_view text, float fontSize) = 0;
};

// Something drawn over the 3D scene each frame (the UI canvases). Drawers
// with a lower order draw first.
class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    virtual int OverlayOrder() const { return 0; }
    virtual void DrawOverlay(Painter& painter) = 0;
};

}  // namespace Engine
