/*
 * Stores each shape and text it is asked to draw, so that tests can examine them after drawing
 * ends. Vertices, indices and strings are copied because the spans and views belong to the caller;
 * the image is kept as a bare pointer and must outlive any use of it.
 */
#include "RecordingPainter.h"

#include <cmath>

namespace UITests {

// Adds up half the cross product of two edges per triangle. For (0, 0), (100, 0), (100, 100) that
// is |100 x 100 - 100 x 0| / 2 = 5000. The absolute value makes winding irrelevant; overlapping
// triangles count twice.
float RecordingPainter::Shape::Area() const {
    float area = 0;
    // Writing i + 2 < size() skips an incomplete last triple and avoids the unsigned wrap that
    // size() - 2 would give on an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Engine::Vector2 a = vertices[static_cast<std::size_t>(indices[i])].position;
        const Engine::Vector2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
        const Engine::Vector2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

void RecordingPainter::FillTriangles(std::span<const Engine::PaintVertex> vertices, std::span<const int> indices,
                                     const Engine::Image2D* image) {
    Call call;
    call.shape.vertices.assign(vertices.begin(), vertices.end());
    call.shape.indices.assign(indices.begin(), indices.end());
    call.shape.image = image;
    calls.push_back(std::move(call));
}

void RecordingPainter::DrawText(std::string_view text, const Engine::Rect& rect, float fontSize,
                                Engine::TextAlignment alignment, const Engine::Color& color) {
    Call call;
    call.isText = true;
    call.text = TextCall{std::string(text), rect, fontSize, alignment, color};
    calls.push_back(std::move(call));
}

// A fixed metric that needs no font: half the font size per byte and one line high, so "3/10" at
// size 24 measures 48 x 24.
Engine::Vector2 RecordingPainter::MeasureText(std::string_view text, float fontSize) {
    return Engine::Vector2(static_cast<float>(text.size()) * fontSize * 0.5f, fontSize);
}

}  // namespace UITests
